/*
 * Keeps one object for each bone after the first, and on drawing reads their places back, so that
 * moving or hiding a bone's object changes the picture. Child elements are collected first;
 * `OnLoaded` then builds the model and applies the colours. The model itself is never changed: the
 * first colour set makes a palette of its own.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelReader.h"

namespace engine {

REGISTER(ModelRenderer, model, colors, seeThrough);

void ModelRenderer::OnLoadChild(const Element& child, Loader&) {
    m_additions.push_back(&child);
}

void ModelRenderer::OnLoaded(Loader& loader) {
    SetModel(m_additions.empty() ? model.Get() : &Model::Compose(model.Path(), m_additions));
    // This must follow `SetModel`, which clears the palette.
    for (const auto& [name, text] : SplitColorSettings(colors, loader.Source())) {
        if (!m_model || !m_model->FindColor(name)) loader.Fail(fmt::format("the model has no colour \"{}\"", name));
        Color value;
        ParseValue(value, text, loader);
        SetOwnColor(name, value);
    }
}

void ModelRenderer::SetModel(const Model* shown) {
    // The list is emptied before anything is destroyed. Destroying a bone may take later ones with
    // it, hence the check.
    for (const Ref<Object> bone : std::exchange(m_bones, {})) {
        if (bone) bone->DestroyImmediate();
    }
    m_palette.clear();
    m_model = shown;
    if (!shown) return;
    for (const Model::Bone& bone : std::span(shown->bones).subspan(1)) {
        // Bone 0 is the owner, so bone n sits at n - 1, and a parent must come before its
        // children.
        const Ref<Object> object = Object::Create(bone.name, bone.parent ? m_bones[bone.parent - 1] : &Owner());
        object->SetLayer(Owner().Layer());
        object->SetLocalPosition(bone.position);
        object->SetLocalRotation(bone.rotation);
        object->SetActive(bone.active);
        m_bones.push_back(object);
    }
}

const std::vector<Color>& ModelRenderer::Palette() const {
    // Needs a model, unless a palette of its own exists.
    return m_palette.empty() ? m_model->palette : m_palette;
}

void ModelRenderer::SetOwnColor(std::string_view name, Color value) {
    const int slot = m_model ? m_model->FindColor(name) : 0;
    // Slot 0 means that there is no such colour.
    if (slot == 0) return;
    if (m_palette.empty()) m_palette = m_model->palette;
    m_palette[slot] = value;
}

Color ModelRenderer::OwnColor(std::string_view name) const {
    const int slot = m_model ? m_model->FindColor(name) : 0;
    return slot ? Palette()[slot] : Color::Black;
}

void ModelRenderer::Draw(DrawList& list) const {
    if (!m_model) return;
    std::vector<std::optional<Affine>> places(m_model->bones.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const Object* object = i == 0 ? &Owner() : m_bones[i - 1].Get();
        // A hidden or destroyed bone keeps its slot, left empty, so that places still match the
        // model's bones by number.
        if (!object || !object->ActiveInHierarchy()) continue;
        places[i] = Affine::From(object->Position(), object->Rotation(), object->Scale());
        if (const Vec3 spin = m_model->bones[i].spin; spin != Vec3::Zero) {
            // The spin's direction is the axis and its length the degrees per second: 90 at 5
            // seconds is 450, which leaves 90. The bone's object does not turn, so what hangs from
            // it stays still.
            const auto angle = static_cast<float>(std::fmod(spin.Length() * Time::Now(), 360));
            places[i] = *places[i] * Affine::From({}, Quat::AngleAxis(angle, spin.Normalized()));
        }
    }
    list.AddModel(*m_model, places, GetLook(), Palette(), seeThrough);
}

} // namespace engine
