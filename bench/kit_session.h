// The test kit's working directory and hooks around one benchmark of a dialog: the kit's
// fixture, set up on construction and torn down on destruction.
#pragma once
#include "kit/kit.h"

namespace bench {

class KitSession : public kit::GuiTest {
public:
    KitSession() { SetUp(); }
    ~KitSession() override { TearDown(); }
    void TestBody() override {}
};

}  // namespace bench
