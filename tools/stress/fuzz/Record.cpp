// The record of a change of several files, as a start finds it in the folder after a crash. The first
// byte chooses whether the rest is the record itself, or a list of files that is made into a whole record
// and then perhaps damaged: a record that is not whole must leave every file as it was.

#include "tools/stress/CommitRecord.h"
#include "tools/stress/fuzz/Fuzz.h"

namespace {

using Files = std::map<std::string, std::string>;

constexpr auto RECORD = "unfinished-save";
const Files BEFORE{{"Item.csv", "id,isGet,isUse\n1001,1,0\n"},
                   {"Condition.csv", "id,isComplate\n2001,1\n"},
                   {"settings.json", "{\"time\": 5}\n"}};
constexpr const char* NAMES[] = {"Item.csv", "Condition.csv", "Hint.csv", "settings.json", "Other.csv"};

/// Each file takes a byte for its name and one for its length, and then its bytes.
Files filesOf(std::string_view bytes) {
    Files files;
    while (bytes.size() >= 2) {
        const char* name = NAMES[static_cast<unsigned char>(bytes[0]) % std::size(NAMES)];
        const size_t size = std::min<size_t>(static_cast<unsigned char>(bytes[1]), bytes.size() - 2);
        files[name] = bytes.substr(2, size);
        bytes.remove_prefix(2 + size);
    }
    return files;
}

enum class Damage { NONE, CUT, FLIP, APPENDED };

Files contents() {
    Files files;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        files[file.path().filename()] = engine::readFile(file.path()).value_or("(unreadable)");
    return files;
}

}  // namespace

void fuzz(std::string_view bytes) {
    if (bytes.size() < 3) return;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove_all(file);
    for (const auto& [name, contents] : BEFORE) folder.write(name, contents);

    const int choice = static_cast<unsigned char>(bytes[0]) % 5;
    const bool isRaw = choice == 4;
    const auto damage = isRaw ? Damage::NONE : static_cast<Damage>(choice);
    const size_t at = static_cast<unsigned char>(bytes[1]);
    const Files files = filesOf(bytes.substr(2));
    std::string record = isRaw ? std::string(bytes.substr(2)) : commitRecordOf(files);
    const size_t headerEnd = record.find('\n');
    // A digit that a flip leaves a digit of the same value is no damage.
    bool mayBeWhole = !isRaw && damage == Damage::NONE;
    if (!isRaw && damage == Damage::CUT) record.resize(at % record.size());
    if (!isRaw && damage == Damage::FLIP) {
        record[at % record.size()] ^= static_cast<char>(1 << (at % 8));
        mayBeWhole = at % record.size() <= headerEnd;
    }
    if (!isRaw && damage == Damage::APPENDED) record += static_cast<char>(at);
    folder.write(RECORD, record);

    const LogCounter log;
    const engine::SaveFolder saves(folder.path());
    require(!saves.refusal(), "a record of any kind is no reason to refuse the folder");
    Files found = contents();
    require(!found.contains(RECORD), "the record is never left in place");
    const auto damaged = found.find(std::string(RECORD) + ".damaged");
    Files expected = BEFORE;
    if (damaged == found.end()) {
        require(mayBeWhole, "a record that is not whole is kept aside");
        for (const auto& [name, contents] : files) expected[name] = contents;
    } else {
        require(damaged->second == record, "the damaged record is kept as it was");
        require(log.complaints > 0, "a damaged record is reported");
        found.erase(damaged);
    }
    require(found == expected, "the files are either as they were or wholly the record's");
    for (const auto& [name, contents] : expected)
        require(saves.read(name).bytes == contents, "what is read is what the folder holds");
}
