#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "data/Condition.h"
#include "data/Hint.h"
#include "data/Item.h"
#include "tools/stress/fuzz/Fuzz.h"

using engine::Ref;

namespace {

constexpr const char* TABLES[] = {Item::TABLE, Condition::TABLE, Hint::TABLE};

/// A start of the game, which reads the save folder once, and finds the shipped tables beside it.
struct RigWithTables : Rig {
    RigWithTables() {
        const std::string link = folder.path() + "/tables";
        if (!std::filesystem::is_symlink(link))
            std::filesystem::create_directory_symlink(engine::executableDirectory() + "/res/CsvData", link);
        engine::files().addSearchPath("tables");
    }
};

/// As a new process would load it.
Ref<CsvData> load(const char* name) {
    return CsvManager().getCsvData(name);
}

void playOn(const char* name) {
    // The game's own managers outlive an engine, as they outlive a scene.
    CsvData* inUse = CsvManager::getInstance()->getCsvData(name);
    inUse->init(name, CsvData::Kind::SAVED);
    require(allRecords<Item>().at(100)->getType() == ItemType::BLUE_KANGAROO, "items are in their places");
    ProgressManager progress;
    require(progress.getHint(), "there is a hint");
    progress.complateCondition(ConditionType::LEVER_PULLED);
    require(progress.getCondition(ConditionType::LEVER_PULLED)->isComplate(), "progress can be made");
    engine::Object::drainReleasePool();
}

}  // namespace

/// The file stands in for one saved table, which its length chooses.
void fuzz(std::string_view bytes) {
    const char* name = TABLES[bytes.size() % std::size(TABLES)];
    // Spaces at the end are only there to make that choice.
    folder.write(name, bytes.substr(0, bytes.find_last_not_of(' ') + 1));
    CsvData::Row ids;
    bool wasRebuilt = false;
    {
        const RigWithTables rig;
        const Ref<CsvData> table = load(name);
        wasRebuilt = rig.complaints > 0;
        ids = table->getValues("id");
        table->save();
    }
    {
        const RigWithTables rig;
        require(load(name)->getValues("id") == ids, "a table reads back as it was saved");
        require(rig.complaints == 0, "a table that was saved needs no mending");
        // A rebuilt table is the shipped one but for its flags.
        if (!wasRebuilt) playOn(name);
    }
    for (const char* table : TABLES) std::filesystem::remove(folder.path() + "/" + table);
    forgetDamagedCopies();
}
