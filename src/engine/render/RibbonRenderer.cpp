/*
 * Turns a row of stations into a band in the draw list: the curves set its width and opacity, and
 * a narrower white band may follow along the same stations.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"

namespace engine {

REGISTER(RibbonRenderer, width, taper, alpha, core, additive, soft, flat);

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Station> stations) const {
    const float opacity = color.a * (1 - GetLook().dissolve);
    std::vector<DrawList::RibbonPoint> points;
    points.reserve(stations.size());
    for (const auto& [position, along] : stations)
        points.push_back({position, width * taper.Evaluate(along), color.WithAlpha(opacity * alpha.Evaluate(along))});

    FlatStyle style(flat ? FlatStyle::Level::Mark : FlatStyle::Level::Air, soft ? Figure::Beam : Figure::Square);
    style.order = order;
    style.additive = additive;
    const Vec3 normal = flat ? Vec3::Up : -list.GetView().forward;
    list.AddRibbon(style, points, normal);
    // The core goes in second with the same style, so the stable sort in FlatPass leaves it on
    // top. With a width of 2 and a core of 0.25 it is 0.5 wide.
    if (core <= 0) return;
    for (auto& point : points) point = {point.position, point.width * core, Color::White.WithAlpha(point.color.a)};
    list.AddRibbon(style, points, normal);
}

} // namespace engine
