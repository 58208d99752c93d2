#pragma once

// What views ask of the managers all the time, in the words that their rules are written in.

#include "Manager/ConditionType.h"
#include "Manager/ItemType.h"
#include "Manager/SoundManager.h"

bool isGot(ItemType item);
bool isUsed(ItemType item);
bool isSelected(ItemType item);
/// Not got yet, and of a phase that has begun.
bool isUpForGrabs(ItemType item);
/// Takes the item out of the bar for good.
void useUp(ItemType item);
void exchange(std::initializer_list<ItemType> spent, ItemType gained);

bool isComplete(ConditionType condition);
void complete(ConditionType condition);
/// Whether this is the bonus phase.
bool isCleared();

void playSound(const char* file, float factor = 1);
/// The sound comes even if the view is gone by then.
void playSoundAfter(float seconds, const char* file, float factor = 1);

/// `GameManager`'s shared block: for a time, or until `resumeInput`.
void ignoreInput(float seconds);
void ignoreInput();
void resumeInput();
/// A block of its own, which nothing ends early.
void blockTouches(float seconds);
