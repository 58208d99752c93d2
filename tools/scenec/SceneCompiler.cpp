/*
 * Compiles a drawing in two passes. The first walks the SVG and drafts a tree of nodes in the
 * drawing's coordinates, rendering and storing the paint between them on the way. The second goes
 * from the root down and turns each area into a position and size relative to its parent, with y
 * upwards. They are separate because a node's area may depend on its children's, while a position
 * needs the parent's area. Sheets take a shorter path that only cuts out pictures and yields no
 * records.
 */
#include "tools/scenec/SceneCompiler.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/resources/Font.h"

namespace scenec {
namespace {

using engine::NodeRecord;
using engine::Rect;
using engine::Vec2;
using Kind = NodeRecord::Kind;

/// How far a line's baseline lies below its top, in font sizes.
constexpr float BASELINE = 0.98f;

// Looks outwards for the name, so a fault in an unnamed element is reported on the nearest named
// group around it.
std::runtime_error faultIn(pugi::xml_node element, const std::string& what) {
    return std::runtime_error(what + " on the node \"" + inherited(element, "data-node").value() + "\"");
}

std::vector<float> numbers(pugi::xml_node element, const char* attribute, size_t count) {
    const std::vector<float> found = numbersIn(element.attribute(attribute).value());
    if (found.size() != count) throw faultIn(element, std::string("malformed ") + attribute);
    return found;
}

Rect areaOf(pugi::xml_node element) {
    const std::vector<float> v = numbers(element, "data-area", 4);
    return transformOf(element)(Rect{{v[0], v[1]}, {v[2], v[3]}});
}

// Grows the box outwards to whole pixels, but forgives rounding errors from transforms: edges at
// 9.995 and 20.005 become 10 and 20, not 9 and 21, while 9.5 still becomes 9.
Rect wholePixels(const Rect& rect) {
    constexpr float SLACK = 0.01f;
    return Rect::between({std::floor(rect.origin.x + SLACK), std::floor(rect.origin.y + SLACK)},
                         {std::ceil(rect.right() - SLACK), std::ceil(rect.top() - SLACK)});
}

// The element name `text` wins over any `data-kind`; everything else without one is an image.
Kind kindOf(pugi::xml_node element) {
    if (std::string_view(element.name()) == "text") return Kind::Text;
    static const std::map<std::string, Kind> KINDS = {{"image", Kind::Image},   {"button", Kind::Button},
                                                      {"bar", Kind::Bar},       {"slider", Kind::Slider},
                                                      {"scroll", Kind::Scroll}, {"opening", Kind::Opening}};
    const auto found = KINDS.find(element.attribute("data-kind").as_string("image"));
    if (found == KINDS.end()) throw faultIn(element, "unknown data-kind");
    return found->second;
}

NodeRecord readAttributes(pugi::xml_node element) {
    NodeRecord record;
    record.kind = kindOf(element);
    record.name = element.attribute("data-node").value();
    if (const auto tag = element.attribute("data-tag")) record.tag = tag.as_int();
    record.anchor = {0.5f, 0.5f};
    if (element.attribute("data-anchor")) {
        const std::vector<float> v = numbers(element, "data-anchor", 2);
        record.anchor = {v[0], v[1]};
    }
    record.scale = element.attribute("data-scale").as_float(1);
    if (record.scale <= 0) throw faultIn(element, "data-scale must be above 0");
    record.opacity = element.attribute("data-opacity").as_int(255);
    record.visible = element.attribute("data-visible").as_bool(true);
    record.cascades = element.attribute("data-cascade").as_bool(true);
    // Only decides the default: an explicit `data-touch` overrides it either way.
    const bool isControl =
        record.kind == Kind::Button || record.kind == Kind::Slider || record.kind == Kind::Scroll;
    record.touchable = element.attribute("data-touch").as_bool(isControl);
    return record;
}

engine::Color fillOf(pugi::xml_node text) {
    std::string fill = inherited(text, "fill").as_string("#000");
    if (fill == "currentColor") fill = inherited(text, "color").as_string("#000");
    // Doubles each digit of the short form, so "#abc" becomes "#aabbcc".
    if (fill.size() == 4) fill = {fill[0], fill[1], fill[1], fill[2], fill[2], fill[3], fill[3]};
    if (fill.size() != 7 || fill[0] != '#') throw faultIn(text, "live text needs a fill like #3b2a20");
    const unsigned long rgb = std::stoul(fill.substr(1), nullptr, 16);
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
}

/// Fills in the record's text, and returns a box as high as its lines and without width.
Rect readText(pugi::xml_node text, NodeRecord& record) {
    int lines = 0;
    for (const pugi::xml_node line : text.children("tspan")) {
        record.text += (lines++ ? "\n" : "") + std::string(line.child_value());
    }
    // Without tspans the text is the element's own, and the box below still counts one line.
    if (lines == 0) record.text = text.child_value();

    const engine::Affine transform = transformOf(text);
    // The length of the transformed x axis is the scale, whatever the rotation: a size of 24 in a
    // group scaled by 2 gives 48.
    const float size = inherited(text, "font-size").as_float(24) * Vec2{transform.a, transform.b}.length();
    const std::string weight = inherited(text, "font-weight").value();
    const std::string side = inherited(text, "text-anchor").value();
    record.fontSize = std::lround(size);
    // `atoi` yields 0 for words such as "normal", so only "bold" and numbers from 600 up count as
    // bold.
    record.bold = weight == "bold" || std::atoi(weight.c_str()) >= 600;
    record.color = fillOf(text);
    // Replaces the horizontal part of any `data-anchor`. As the box has no width, the anchor
    // doesn't shift the position; it only says to which side of that point the text runs.
    record.anchor.x = side == "middle" ? 0.5f : side == "end" ? 1 : 0;

    // The text's own attribute comes first, then that of its first tspan, then 0.
    const auto coordinate = [&](const char* name) {
        return text.attribute(name).as_float(text.child("tspan").attribute(name).as_float());
    };
    // SVG places text by its baseline, so the top is worked out from it: a baseline at y 100 with
    // size 50 puts the top at 100 - 0.98 * 50 = 51.
    const Vec2 baseline = transform(Vec2{coordinate("x"), coordinate("y")});
    return {{baseline.x, baseline.y - BASELINE * size},
            {0, std::max(lines, 1) * size * engine::Font::LINE_SPACING}};
}

/// The nodes and the paint directly in a group, in document order, looking through plain groups.
void listContents(pugi::xml_node group, std::vector<pugi::xml_node>& contents) {
    for (const pugi::xml_node child : group.children()) {
        if (!isDrawn(child)) continue;
        // A group without nodes is taken whole, as one piece of paint. Only a plain group that
        // holds nodes is opened up, so that they surface in their drawn order.
        if (isNode(child) || !holdsNodes(child)) {
            contents.push_back(child);
        } else {
            listContents(child, contents);
        }
    }
}

}  // namespace

SceneCompiler::SceneCompiler(Drawing& drawing, std::string sceneName, std::filesystem::path imageFolder)
    : drawing_(drawing), sceneName_(std::move(sceneName)), imageFolder_(std::move(imageFolder)) {}

NodeRecord SceneCompiler::compile() {
    Draft root = draftNode(drawing_.root(), sceneName_, drawing_.page());
    // The root covers the page whatever its contents cover. With the page as its parent's area too
    // and an anchor of zero, its position comes out as zero.
    root.area = drawing_.page();
    root.record.anchor = {};
    return place(root, root.area, 1);
}

// `region` is the part of the drawing that gets rendered for this node's paint; what lies outside
// is cut off. It starts as the page, and each `data-area` on the way down can only widen it, which
// lets a node hold paint beyond the page.
SceneCompiler::Draft SceneCompiler::draftNode(pugi::xml_node element, const std::string& path, Rect region) {
    Draft draft{readAttributes(element), {}, {}, {}};
    if (draft.record.kind == Kind::Text) {
        draft.area = readText(element, draft.record);
        return draft;
    }
    const bool hasArea = element.attribute("data-area");
    if (hasArea) region = region.united(wholePixels(areaOf(element)));

    std::vector<pugi::xml_node> contents, paint;
    listContents(element, contents);
    // A node with nothing drawn inside it, such as a single shape, is itself the paint.
    if (contents.empty() && isNode(element)) paint.push_back(element);
    for (const pugi::xml_node content : contents) {
        if (!isNode(content)) {
            paint.push_back(content);
            continue;
        }
        // Flushes the paint gathered so far before the child is added. This keeps the stacking
        // order, because `addPaint` goes by whether the owner has children yet.
        addPaint(draft, std::exchange(paint, {}), path, region);
        draft.children.push_back(
            draftNode(content, path + "-" + content.attribute("data-node").value(), region));
    }
    addPaint(draft, paint, path, region);

    draft.area = draft.picture;
    for (const Draft& child : draft.children) draft.area = draft.area.united(child.area);
    // An explicit area replaces the union instead of adding to it, and is used unrounded; only
    // rendering needs whole pixels.
    if (hasArea) draft.area = areaOf(element);
    return draft;
}

/// Paint before the first child is the node's own picture; paint after one must lie over it, as a child too.
void SceneCompiler::addPaint(Draft& owner, const std::vector<pugi::xml_node>& paint, const std::string& path,
                             Rect region) {
    if (paint.empty()) return;
    const Raster raster = Raster::render(drawing_.excerpt(paint, region), region).cropped();
    // Paint that leaves no visible pixel yields neither a picture nor a child.
    if (raster.pixels.empty()) return;

    Draft* painted = &owner;
    if (!owner.children.empty()) {
        painted = &owner.children.emplace_back();
        painted->record.kind = Kind::Paint;
    }
    painted->record.image = store(raster, path);
    painted->area = painted->picture = raster.box;
}

// Pictures with the same size and pixels share one file, even from different places, since the
// position is kept in the record. A different picture under a taken path gets a number:
// "room-door.png", then "room-door.2.png".
std::string SceneCompiler::store(const Raster& raster, const std::string& path) {
    for (const auto& [name, earlier] : stored_) {
        if (earlier.box.size == raster.box.size && earlier.pixels == raster.pixels) return name;
    }
    std::string name = path + ".png";
    for (int number = 2; stored_.contains(name); ++number)
        name = path + "." + std::to_string(number) + ".png";
    raster.save(imageFolder_ / name);
    stored_[name] = raster;
    return name;
}

// Works from the parent down, as each child needs its parent's final area and accumulated scale. A
// draft without any area takes over its parent's.
NodeRecord SceneCompiler::place(Draft& draft, const Rect& parentArea, float parentScale) {
    NodeRecord& record = draft.record;
    const Rect area = draft.area == Rect{} ? parentArea : draft.area;
    const float scale = parentScale * record.scale;
    // The drawing's y runs downwards, so the corner that the game measures from is at `top()`.
    const auto within = [](const Rect& outer, const Rect& inner, float zoom) {
        return Rect{Vec2{inner.origin.x - outer.origin.x, outer.top() - inner.top()} * (1 / zoom),
                    {inner.size.width / zoom, inner.size.height / zoom}};
    };

    // The position is in the parent's units, so only the parent's scale is divided out. Size,
    // picture and font size are in the node's own units and lose its `data-scale` as well: a node
    // drawn 100 wide with scale 2 under an unscaled parent is stored as 50 wide, yet a centred
    // anchor lies 50 into it.
    const Rect inParent = within(parentArea, area, parentScale);
    record.position =
        inParent.origin + Vec2{inParent.size.width * record.anchor.x, inParent.size.height * record.anchor.y};
    record.size = within(area, area, scale).size;
    record.imageRect = within(area, draft.picture, scale);
    record.fontSize = std::lround(record.fontSize / scale);
    for (Draft& child : draft.children) record.children.push_back(place(child, area, scale));
    return record;
}

void compileSheet(Drawing& drawing, const std::filesystem::path& imageFolder,
                  const std::filesystem::path& resFolder) {
    for (const pugi::xpath_node& found : drawing.root().select_nodes("//*[@data-picture]")) {
        const std::string name = found.node().attribute("data-picture").value();
        const Rect box = wholePixels(areaOf(found.node()));
        // Not cropped, unlike a scene's paint: a sheet's picture keeps the full size of its
        // `data-area`, transparent margins included.
        const Raster raster = Raster::render(drawing.excerpt({found.node()}, box), box);
        raster.save(name.starts_with("res/") ? resFolder / name.substr(4) : imageFolder / name);
    }
}

}  // namespace scenec
