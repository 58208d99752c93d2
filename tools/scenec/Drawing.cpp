/*
 * Loads an SVG drawing and a folder of symbol files, finds elements by id across them, and cuts
 * parts out as SVG documents that need no other file. The constructor indexes the symbols, then
 * the drawing, and then replaces uses of symbols that hold nodes by copies. `excerpt` copies the
 * wanted elements with their groups, and `define` brings along what they refer to. Each lookup
 * through `definition` notes the file it came from in `sources_`. The free functions read node
 * marks, numbers, transforms and inherited attributes.
 */
#include "tools/scenec/Drawing.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace scenec {
namespace {

using engine::Affine;
namespace fs = std::filesystem;

constexpr auto FONT = "WenQuanYi Micro Hei";

template <class Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
    visit(element);
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

/// The id in `href="file.svg#id"` or `fill="url(file.svg#id)"`; empty for any other attribute.
std::string referenceIn(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    const bool refers = std::string_view(attribute.name()).ends_with("href") || value.starts_with("url(");
    const size_t hash = value.find('#');
    // For "url(a.svg#dot)" the hash is at 9 and the bracket at 13, which leaves 3 characters,
    // "dot". An href has no bracket; the count is then huge, and `substr` stops at the end of the
    // text.
    return refers && hash != value.npos ? value.substr(hash + 1, value.find(')') - hash - 1) : "";
}

Affine parseStep(const std::string& name, std::vector<float> v) {
    // The count is taken before the missing numbers are filled with zeros, because "scale(2)"
    // means 2 both ways, while for "translate(5)" and "rotate(30)" zero is the right default.
    const size_t given = v.size();
    v.resize(6);
    if (name == "translate") return Affine::translation({v[0], v[1]});
    if (name == "scale") return Affine::scaling({v[0], given > 1 ? v[1] : v[0]});
    if (name == "matrix") return {v[0], v[1], v[2], v[3], {v[4], v[5]}};
    if (name == "skewX") return {1, 0, std::tan(v[0] * engine::RADIANS_PER_DEGREE), 1};
    if (name == "skewY") return {1, std::tan(v[0] * engine::RADIANS_PER_DEGREE), 0, 1};
    if (name != "rotate") throw std::runtime_error("unknown transform " + name);
    // Moves the pivot to the origin, turns, and moves it back. "rotate(90 10 20)" leaves the point
    // 10,20 in place.
    return Affine::translation({v[1], v[2]}) * Affine::rotation(v[0]) * Affine::translation({-v[1], -v[2]});
}

}  // namespace

Drawing::Drawing(const fs::path& file, const fs::path& symbolFolder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(symbolFolder)) {
        const fs::path& symbols = entry.path();
        if (symbols.extension() != ".svg") continue;
        forEachElement(load(symbols), [&](pugi::xml_node element) {
            const std::string id = element.attribute("id").value();
            // Two symbols must not share an id, since references are looked up by id alone and the
            // file named in them is ignored.
            if (id.empty() || definitions_.try_emplace(id, Definition{element, symbols}).second) return;
            throw std::runtime_error("the id " + id + " is in " + symbols.string() + " and in " +
                                     definitions_[id].file.string());
        });
    }
    root_ = load(file);
    // Plain assignment, unlike above: an id in the drawing takes the place of a symbol's.
    forEachElement(root_, [&](pugi::xml_node element) {
        if (const auto id = element.attribute("id")) definitions_[id.value()] = {element, file};
    });
    // Comes last because it looks up symbols in the finished index.
    expandSymbolsWithNodes(root_);
}

pugi::xml_node Drawing::load(const fs::path& file) {
    // The document is kept in `documents_` because pugixml's nodes are only handles into it.
    pugi::xml_document& document = documents_.emplace_back();
    // Text made only of blanks is dropped by default, but it can separate words inside a text
    // element.
    const auto result = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (result) return document.document_element();
    throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                             std::to_string(result.offset));
}

engine::Rect Drawing::page() const {
    return {{}, {root_.attribute("width").as_float(), root_.attribute("height").as_float()}};
}

pugi::xml_node Drawing::definition(const std::string& id) {
    const auto found = definitions_.find(id);
    if (found == definitions_.end()) throw std::runtime_error("nothing has the id " + id);
    sources_.insert(found->second.file);
    return found->second.element;
}

void Drawing::expandSymbolsWithNodes(pugi::xml_node element) {
    if (std::string_view(element.name()) == "use") {
        const pugi::xml_node symbol = definition(referenceIn(element.attribute("href")));
        // Symbols without nodes stay references, which `define` resolves later.
        if (!holdsNodes(symbol)) return;
        const std::string offset = std::string("translate(") + element.attribute("x").as_string("0") + " " +
                                   element.attribute("y").as_string("0") + ")";
        element.set_name("g");
        element.remove_attribute("href");
        // The offset gets an inner group, so that the transform of the former "use" applies
        // outside it.
        pugi::xml_node placed = element.append_child("g");
        placed.append_attribute("transform") = offset.c_str();
        placed.append_copy(symbol).remove_attribute("id");
    }
    // This includes the copy just added, so uses nested in it are expanded as well.
    for (pugi::xml_node child : element.children()) {
        if (isDrawn(child)) expandSymbolsWithNodes(child);
    }
}

void Drawing::define(pugi::xml_node user, pugi::xml_node defs, std::set<std::string>& defined) {
    forEachElement(user, [&](pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string id = referenceIn(attribute);
            if (id.empty()) continue;
            attribute =
                (std::string_view(attribute.value()).starts_with("url(") ? "url(#" + id + ")" : "#" + id)
                    .c_str();
            // The id is marked before its definition is followed, so it is copied once, and
            // definitions that refer to each other come to an end.
            if (defined.insert(id).second) define(defs.append_copy(definition(id)), defs, defined);
        }
    });
}

std::string Drawing::excerpt(const std::vector<pugi::xml_node>& elements, const engine::Rect& region) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    std::ostringstream viewBox;
    viewBox << region.origin.x << ' ' << region.origin.y << ' ' << region.size.width << ' '
            << region.size.height;
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") = viewBox.str().c_str();
    svg.append_attribute("font-family") = FONT;
    const pugi::xml_node defs = svg.append_child("defs");
    const pugi::xml_node body = svg.append_child("g");

    // The document above the root stands for the new body, which ends the climb in `copyOfGroup`.
    // The map also lets elements of one group share a single copy of it.
    std::map<pugi::xml_node, pugi::xml_node> copies{{root_.parent(), body}};
    const auto copyOfGroup = [&](pugi::xml_node group, const auto& self) -> pugi::xml_node {
        if (copies.contains(group)) return copies[group];
        pugi::xml_node copy = self(group.parent(), self).append_child("g");
        for (const pugi::xml_attribute attribute : group.attributes()) {
            if (std::string_view(attribute.name()) != "id") copy.append_copy(attribute);
        }
        return copies[group] = copy;
    };
    for (const pugi::xml_node element : elements)
        copyOfGroup(element.parent(), copyOfGroup).append_copy(element);

    std::set<std::string> defined;
    // Runs on the copies, because it rewrites references to point inside the excerpt, and the
    // loaded drawing must keep its own.
    define(body, defs, defined);
    std::ostringstream text;
    // Raw output adds no indentation, which could show up as blanks in text.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

bool isNode(pugi::xml_node element) {
    return element.attribute("data-node");
}

bool holdsNodes(pugi::xml_node element) {
    // `find_node` looks only below the element, so the element itself is tested first.
    return isNode(element) || element.find_node(isNode);
}

bool isDrawn(pugi::xml_node element) {
    static const std::set<std::string_view> DRAWN = {
        "g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "svg"};
    return DRAWN.contains(element.name());
}

std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    for (const char* at = text.c_str(); *at;) {
        char* end = nullptr;
        const float number = std::strtof(at, &end);
        if (end != at) numbers.push_back(number);
        // Where no number starts, one character is skipped, so commas and blanks both separate:
        // "10,-5 3" gives 10, -5 and 3.
        at = end != at ? end : at + 1;
    }
    return numbers;
}

Affine transformOf(pugi::xml_node element) {
    if (!element) return {};
    // The parents' transforms come first and the element's own steps are multiplied on from left
    // to right, as SVG nests them.
    Affine total = transformOf(element.parent());
    std::istringstream steps(element.attribute("transform").value());
    for (std::string name, arguments; getline(steps, name, '(') && getline(steps, arguments, ')');) {
        // Removes the blanks or commas left between two steps, as before "rotate" in "translate(5)
        // rotate(90)".
        std::erase_if(name, [](unsigned char letter) { return !std::isalpha(letter); });
        total = total * parseStep(name, numbersIn(arguments));
    }
    return total;
}

// The nearest element that has the attribute wins. If none has it, the climb ends at a null node,
// which gives an empty attribute.
pugi::xml_attribute inherited(pugi::xml_node element, const char* name) {
    while (element && !element.attribute(name)) element = element.parent();
    return element.attribute(name);
}

}  // namespace scenec
