#include "Manager/MemoManager.h"

void MemoManager::show() {
    if (!memoFlg) return;
}
