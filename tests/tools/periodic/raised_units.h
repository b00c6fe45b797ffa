// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the periodic table and the property graphs share: each raised unit part
// (an exponent or a degree mark) stands right beside the word of its radio's caption it belongs
// to, whatever the language's caption.
#pragma once

#include "platform/windows/dialog.h"

#include "kit/kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace raised_units {

struct Place {
    int id;            // the raised label
    int radio;         // the radio whose caption holds its unit
    const char* word;  // the caption's word it follows; "C": the word it stands before
};

// Checks every place: an exponent begins where its word ends, a degree mark ends a pixel before
// its "C" begins.
inline void expectBesideTheirWords(plat::Dialog& dlg, const std::vector<Place>& places) {
    for (const Place& p : places) {
        SCOPED_TRACE(p.id);
        const std::vector<plat::Rect> raised = kit::wordBoxes(dlg, p.id);
        ASSERT_EQ(raised.size(), 1u);
        // The caption's word, found by its position among the caption's words (the last match).
        const std::string caption = kit::field(dlg, p.radio);
        const std::vector<plat::Rect> words = kit::wordBoxes(dlg, p.radio);
        int index = -1, n = 0;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (caption[i] == ' ' || (i > 0 && caption[i - 1] != ' ')) continue;
            const std::size_t end = std::min(caption.find(' ', i), caption.size());
            if (caption.substr(i, end - i) == p.word) index = n;
            ++n;
        }
        ASSERT_GE(index, 0) << caption;
        if (std::string(p.word) == "C") EXPECT_EQ(words[index].left - raised[0].right, 1) << caption;
        else EXPECT_EQ(raised[0].left, words[index].right) << caption;
    }
}

}  // namespace raised_units
