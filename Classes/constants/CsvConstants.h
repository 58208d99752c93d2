/*
 * Names three CSV tables and their columns, with the keys kept apart by table and ID outside them,
 * tied to none.
 */
#pragma once

namespace CsvConstants {

namespace FileName {
inline constexpr auto HINT = "Hint.csv";
inline constexpr auto ITEM = "Item.csv";
inline constexpr auto CONDITION = "Condition.csv";
}  // namespace FileName

namespace Keys {
inline constexpr auto ID = "id";

namespace Hint {
inline constexpr auto TEXT = "text";
inline constexpr auto CONDITION_ID = "conditionId";
inline constexpr auto CONDITION_KEY = "conditionKey";
inline constexpr auto IS_OPEN = "isOpen";
}  // namespace Hint

namespace Item {
inline constexpr auto IS_GET = "isGet";
inline constexpr auto IS_USE = "isUse";
}  // namespace Item

namespace Condition {
// The spelling is part of the key, so it can change only together with the table's own column.
inline constexpr auto IS_COMPLATE = "isComplate";
}
}  // namespace Keys

}  // namespace CsvConstants
