#pragma once

#include "Manager/Manager.h"

/// Opens the memo pad, of which each scene has at most one.
class MemoManager : public Manager<MemoManager> {
public:
    /// Whether the pad may open: from the end of the tutorial until the play scene ends.
    bool memoFlg = false;

    void show();
};
