/*
 * Turns a tree of node records into bytes and back. One template lists the fields of a record, and
 * the writer and the reader each supply a call for every field type, so both walk the same layout;
 * child lists lead back into the template. The reader throws at the first bad value, and the
 * decoder turns that into an empty result.
 */
#include "engine/resources/SceneFormat.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {

// A file is this mark, whose last byte is the version, and then the root's record in little-endian words.
constexpr std::string_view MARK = "SCENE\x01";
constexpr int MAX_DEPTH = 32;
constexpr float MAX_COORDINATE = 1e5f;

/// The layout of a record, told once for both directions.
template <class Archive, class Record>
void transfer(Archive& archive, Record& node) {
    // The comma fold runs left to right, so the order of these arguments is the order in the file.
    // Moving, adding or removing one changes the format, and files already written no longer match
    // it.
    const auto fields = [&](auto&... field) { (archive(field), ...); };
    fields(node.kind, node.name, node.tag, node.position.x, node.position.y, node.anchor.x, node.anchor.y);
    fields(node.size.width, node.size.height, node.scale, node.opacity, node.visible, node.touchable);
    fields(node.cascades, node.image, node.imageRect.origin.x, node.imageRect.origin.y);
    fields(node.imageRect.size.width, node.imageRect.size.height, node.text, node.fontSize, node.bold);
    fields(node.color.r, node.color.g, node.color.b, node.children);
}

struct Writer {
    std::string bytes{MARK};

    void word(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    void operator()(uint8_t value) { word(value); }
    void operator()(bool value) { word(value); }
    void operator()(NodeRecord::Kind kind) { word(static_cast<uint32_t>(kind)); }
    void operator()(float value) { word(std::bit_cast<uint32_t>(value)); }
    void operator()(const std::optional<int>& value) {
        word(value.has_value());
        if (value) word(*value);
    }
    void operator()(const std::string& text) {
        word(text.size());
        bytes += text;
    }
    void operator()(const std::vector<NodeRecord>& nodes) {
        word(nodes.size());
        for (const NodeRecord& node : nodes) transfer(*this, node);
    }
};

struct Damaged {};

struct Reader {
    std::string_view bytes;
    int depth = 0;

    static void check(bool sound) {
        if (!sound) throw Damaged{};
    }
    std::string_view take(size_t count) {
        check(count <= bytes.size());
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    }
    uint32_t word(uint32_t highest = UINT32_MAX) {
        uint32_t value = 0;
        // Each byte enters at the top and is pushed down by those after it, so the first ends
        // lowest: 2C 01 00 00 gives 0x12C, which is 300.
        for (const unsigned char byte : take(4)) value = value >> 8 | uint32_t(byte) << 24;
        check(value <= highest);
        return value;
    }
    void operator()(uint8_t& value) { value = word(255); }
    void operator()(bool& value) { value = word(1); }
    void operator()(NodeRecord::Kind& kind) {
        // The bound is the last kind of the enum; a kind added after it is refused until this line
        // names the new one.
        kind = static_cast<NodeRecord::Kind>(word(static_cast<uint32_t>(NodeRecord::Kind::Opening)));
    }
    void operator()(float& value) {
        value = std::bit_cast<float>(word());
        // NaN and infinity fail this comparison as well.
        check(std::abs(value) <= MAX_COORDINATE);
    }
    void operator()(std::optional<int>& value) {
        if (word(1)) value = word();
    }
    void operator()(std::string& text) { text = take(word()); }
    void operator()(std::vector<NodeRecord>& nodes) {
        // Every record reads a child list, even an empty one, so a tree may have 32 levels with
        // the root counted. This bounds the recursion here and in whatever walks the decoded tree.
        check(++depth <= MAX_DEPTH);
        // Records are added one by one as they are read, so a false count runs out of bytes and
        // throws instead of reserving memory for it.
        for (uint32_t count = word(); count > 0; --count) transfer(*this, nodes.emplace_back());
        --depth;
    }
};

}  // namespace

std::string encodeScene(const NodeRecord& root) {
    Writer writer;
    transfer(writer, root);
    return writer.bytes;
}

std::optional<NodeRecord> decodeScene(std::string_view bytes) try {
    Reader reader{bytes};
    Reader::check(reader.take(MARK.size()) == MARK);
    NodeRecord root;
    transfer(reader, root);
    // Bytes left over after the root's record make the file damaged.
    Reader::check(reader.bytes.empty());
    return root;
} catch (const Damaged&) {
    return std::nullopt;
}

}  // namespace engine
