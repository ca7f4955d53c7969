// A contact sheet of models and templates, for whoever makes them.

#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/model/Model.h"
#include "playtest/Command.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kSheetPixels = 1536, kModelPixels = 256, kIconPixels = 128;
/// No scene's camera or object is on it.
constexpr int kLayer = Layers::kCount - 1;
constexpr Color kFloor = Color::FromHex(0x8fce64);
constexpr float kCameraDistance = 1000;
/// Half the height of the views in which a subject is looked for, and of the closest in which it is shown.
constexpr float kSearchSizes[] = {24, 200}, kClosest = 3, kClosestToEffect = 14;
constexpr float kMargin = 1.25f;
/// Half the height of the view in which a text of the default size makes a caption.
constexpr float kCaptionView = 26;
/// Half the height of the view that shows a sprite of the default size.
constexpr float kIconView = 6.4f;

struct Angle {
    float pitch, yaw;
    /// How long an effect plays on before this picture.
    double seconds;
};

/// From the game's camera, facing it and facing away, and then from nearly level.
constexpr Angle kAngles[] = {{52, 195, 0.06}, {52, 35, 0.1}, {15, 150, 0.2}};

bool IsIcon(const ResourceFile& file) {
    return file.file.extension() == ".svg";
}

/// A folder stands for the files in it.
std::vector<ResourceFile> FindSubjects(const std::string& path) {
    for (const char* extension : {".xml", ".svg"}) {
        if (const auto file = Resources::Find(path, extension)) return {*file};
    }
    std::vector<ResourceFile> files = Resources::List(path);
    std::erase_if(files, [](const ResourceFile& file) {
        if (IsIcon(file)) return false;
        if (file.file.extension() != ".xml" || file.Xml().Text("abstract") == "true") return true;
        return file.Xml().name != "Model" && file.Xml().name != "Template";
    });
    if (files.empty()) Fail("there is no model, template or folder of them at " + path);
    return files;
}

/// A template keeps only its renderers, since its behaviour may need a running battle.
Ref<Object> BuildSubject(Driver& driver, const ResourceFile& file) {
    const Ref<Object> stand = Object::Create("preview");
    if (IsIcon(file)) {
        stand->AddComponent<SpriteRenderer>()->SetSprite(Asset<Sprite>(file.path));
    } else if (file.Xml().name == "Model") {
        stand->AddComponent<ModelRenderer>()->SetModel(LoadAsset<Model>(file.path));
    } else {
        Object& built = LoadAsset<Blueprint>(file.path)->Build();
        for (Component* component : built.ComponentsInTree(Search::All)) {
            if (!Cast<Renderer>(component)) component->RemoveFromOwner();
        }
        driver.RunFrame();
        built.SetParent(stand, false);
        built.SetActive(true);
    }
    for (Component* component : stand->ComponentsInTree(Search::All)) component->Owner().SetLayer(kLayer);
    return stand;
}

/// The part of the viewport that shows anything but the floor.
Area Occupied(const Picture& picture) {
    Vec2 low = Vec2::One, high;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) == kFloor) continue;
            const Vec2 point{(x + 0.5f) / picture.width, 1 - (y + 0.5f) / picture.height};
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return Area::Between(low, high);
}

void Frame(Camera& camera, const Angle& angle, float closest) {
    camera.SetRotation(Quat::Euler(angle.pitch, angle.yaw, 0));
    camera.SetPosition(-camera.Forward() * kCameraDistance);
    Area occupied;
    for (const float size : kSearchSizes) {
        camera.SetOrthographicSize(size);
        occupied = Occupied(TakePicture(camera));
        if (occupied.Intersect(Area{0, 0, 1, 1}.Inset(0.01f)).Size() == occupied.Size()) break;
    }
    camera.SetPosition(camera.ViewportToWorld({occupied.Center().x, occupied.Center().y, 0}));
    camera.SetOrthographicSize(
        std::max(camera.OrthographicSize() * std::max(occupied.width, occupied.height) * kMargin, closest));
}

Picture Captioned(const Camera& camera, const std::string& text) {
    const Ref<Object> caption = Object::Create("caption");
    caption->SetLayer(kLayer);
    caption->SetPosition(camera.ViewportToWorld({0.5f, 0.05f, 1}));
    caption->SetLocalScale(Vec3::One * (camera.OrthographicSize() / kCaptionView));
    caption->AddComponent<TextRenderer>()->SetText(text);
    Picture picture = TakePicture(camera);
    caption->DestroyImmediate();
    return picture;
}

Picture IconCell(Camera& camera, const ResourceFile& file) {
    camera.SetRotation({});
    camera.SetPosition({0, -kIconView / 10, -kCameraDistance});
    camera.SetOrthographicSize(kIconView);
    return Captioned(camera, file.file.stem());
}

Picture Arrange(const std::vector<Picture>& cells) {
    const int count = static_cast<int>(cells.size()), side = cells.front().width, columns = kSheetPixels / side;
    Picture sheet(std::min(count, columns) * side, (count + columns - 1) / columns * side);
    for (int i = 0; i < count; ++i) sheet.Paste(cells[i], i % columns * side, i / columns * side);
    return sheet;
}

} // namespace

// preview PATH... FILE.png: three views of each model or template; of an effect, at three moments. Icons too.
COMMAND("preview") {
    std::vector<ResourceFile> subjects;
    std::string word = args.Word();
    for (; !args.AtEnd(); word = args.Word()) std::ranges::copy(FindSubjects(word), std::back_inserter(subjects));
    if (subjects.empty()) Fail("write it as: preview PATH... FILE.png");

    const int side = std::ranges::all_of(subjects, IsIcon) ? kIconPixels : kModelPixels;
    Screen::SetSize(side, side);
    const Ref<Camera> camera = Object::Create("preview camera")->AddComponent<Camera>();
    camera->SetCullingMask(LayerMask::Of(kLayer));
    camera->SetBackground(kFloor);

    std::vector<Picture> cells;
    for (const ResourceFile& file : subjects) {
        const Ref<Object> subject = BuildSubject(driver, file);
        const bool isEffect = static_cast<bool>(subject->GetComponentInChildren<ParticleSystem>());
        if (IsIcon(file)) cells.push_back(IconCell(*camera, file));
        for (const Angle& angle : std::span(kAngles).first(IsIcon(file) ? 0 : std::size(kAngles))) {
            if (isEffect) driver.RunSeconds(angle.seconds);
            Frame(*camera, angle, isEffect ? kClosestToEffect : kClosest);
            const std::string width = fmt::format("{:.0f} units", camera->OrthographicSize() * 2);
            cells.push_back(Captioned(*camera, &angle == kAngles ? file.file.stem().string() : width));
        }
        subject->DestroyImmediate();
    }

    camera->Owner().DestroyImmediate();
    Screen::SetSize(driver.GetOptions().width, driver.GetOptions().height);
    Arrange(cells).SavePng(word);
    return true;
}

} // namespace playtest
