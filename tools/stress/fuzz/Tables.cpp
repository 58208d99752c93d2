#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "data/Condition.h"
#include "data/Hint.h"
#include "data/Item.h"
#include "tools/stress/fuzz/Fuzz.h"

using engine::Ref;

namespace {

constexpr const char* TABLES[] = {Item::TABLE, Condition::TABLE, Hint::TABLE};

struct RigWithTables : Rig {
    RigWithTables() {
        std::filesystem::create_directory_symlink(engine::executableDirectory() + "/res/CsvData",
                                                  folder.path() + "/tables");
        engine::files().addSearchPath("tables");
    }
};

/// As a new process would load it.
Ref<CsvData> load(const char* name) {
    return CsvManager().getCsvData(name);
}

void playOn(const char* name) {
    CsvData* inUse = CsvManager::getInstance()->getCsvData(name);
    inUse->init(name, CsvData::Kind::SAVED);
    require(allRecords<Item>().at(100)->getType() == ItemType::BLUE_KANGAROO, "items are in their places");
    ProgressManager progress;
    require(progress.getHint(), "there is a hint");
    progress.complateCondition(ConditionType::LEVER_PULLED);
    require(progress.getCondition(ConditionType::LEVER_PULLED)->isComplate(), "progress can be made");

    std::filesystem::remove(folder.path() + "/" + name);
    inUse->init(name, CsvData::Kind::SAVED);
    engine::Object::drainReleasePool();
}

}  // namespace

/// The file stands in for one saved table, which its length chooses.
void fuzz(std::string_view bytes) {
    static RigWithTables rig;  // only one, because the managers outlive an input
    const char* name = TABLES[bytes.size() % std::size(TABLES)];
    // Spaces at the end are only there to make that choice.
    folder.write(name, bytes.substr(0, bytes.find_last_not_of(' ') + 1));
    rig.complaints = 0;
    const Ref<CsvData> table = load(name);
    const bool wasRebuilt = std::exchange(rig.complaints, 0) > 0;

    table->save();
    require(load(name)->getValues("id") == table->getValues("id"), "a table reads back as it was saved");
    require(rig.complaints == 0, "a table that was saved needs no mending");
    // A rebuilt table is the shipped one but for its flags.
    if (!wasRebuilt) playOn(name);
    std::filesystem::remove(folder.path() + "/" + name);
    forgetDamagedCopies();
}
