#pragma once

/// The texts of the message frame. An `EN_` text is the same Chinese with ASCII punctuation.
namespace MessageConstants::FrameLayer {
inline constexpr auto HINT_MOVIE = "是否观看广告获取提示？";
inline constexpr auto NOT_HINT_MOVIE = "暂无广告。";
inline constexpr auto NEW_GAME = "之前的记录会被删除。\n\n您确定吗？";
inline constexpr auto HINT_MENU = "";
inline constexpr auto GINGER = "找到小动物们吧！\n\n返回标题画面开始游戏！";
inline constexpr auto ITEM_MAX = "道具满啦。";
inline constexpr auto SAVE_FAILED = "进度无法保存！\n\n请检查存档文件夹。";
inline constexpr auto SAVES_LOST = "另一个游戏正在使用存档文件夹，\n\n这里的进度不再保存。";
inline constexpr auto SAVES_UNGUARDED = "存档文件夹无法锁定。\n\n请勿同时运行两个游戏。";
/// Followed by the file's name.
inline constexpr auto BROKEN_FILE = "游戏文件已损坏，请重新安装：\n\n";
inline constexpr auto EN_HINT_MOVIE = "是否观看广告获取提示?";
inline constexpr auto EN_NEW_GAME = "之前的记录会被删除.\n\n您确定吗?";
inline constexpr auto EN_REVIEW = "你对本游戏满意吗?\n\n希望你可以留下评价.\n\n这对我们很有帮助.";
inline constexpr auto EN_GINGER = "找到小动物们吧!\n\n返回标题画面开始游戏!";
inline constexpr auto EN_GAME_1_1 = "点击屏幕,\n\n可以撞击橡皮擦!";
inline constexpr auto EN_GAME_1_2 = "通过移动黑板擦\n\n来弹射橡皮擦!";
inline constexpr auto EN_GAME_2_1 = "哦不!\n\n太郎的文具不知道去哪了.";
inline constexpr auto EN_GAME_2_2 = "哦耶!\n\n用蹦床飞到天上!";
inline constexpr auto EN_GAME_2_3 = "点击屏幕左侧, 男孩会向左移动,\n\n点击屏幕右侧, 男孩向右移动!";
inline constexpr auto EN_GAME_2_4 = "注意不要从蹦床上掉下来!";
}  // namespace MessageConstants::FrameLayer

/// What those texts say, in English: the message frame shows it under the Chinese.
namespace MessageConstants::FrameLayer::English {
inline constexpr auto HINT_MOVIE = "Watch an ad to get a hint?";
inline constexpr auto NOT_HINT_MOVIE = "There is no ad to watch just now.";
inline constexpr auto NEW_GAME = "Your progress so far will be deleted.\nAre you sure?";
inline constexpr auto HINT_MENU = "";
inline constexpr auto GINGER = "Find the little animals!\nGo back to the title to start!";
inline constexpr auto ITEM_MAX = "The item bar is full.";
inline constexpr auto SAVE_FAILED = "Your progress cannot be saved.\nCheck the save folder.";
inline constexpr auto SAVES_LOST = "Another game now uses the save\nfolder; this one saves no more.";
inline constexpr auto SAVES_UNGUARDED = "The save folder cannot be locked.\nDo not run the game twice.";
/// Followed by the file's name.
inline constexpr auto BROKEN_FILE = "A game file is broken; reinstall the game:\n";
}  // namespace MessageConstants::FrameLayer::English
