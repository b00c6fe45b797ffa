// The ternary plot's data texts: the first byte chooses the language (bit 0) and whether the
// text is normalised first (bit 1); the rest is the typed data text.
//
// A parse keeps at most its points and hides the label of a point the plot does not draw; a
// normalised text fits the data field and, when no value is negative, parses into a point for
// each triple, within the triangle up to the rounding of its two decimals.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "tools/ternary/ternary_data.h"

namespace {

void CheckPoints(const std::string& text, int language, const std::string& input, std::vector<TernaryPoint>& points) {
    ParseTernaryDataText(text, language, points);
    fuzz::Check(points.size() <= static_cast<std::size_t>(TernaryMaxPoints), "more points than a data text holds",
                input);
    for (const TernaryPoint& p : points) {
        if (!p.label.empty() && !TernaryPointInRange(p.a, p.b))
            fuzz::Check(p.label == std::string(TagNoSymbol) + TagNoText,
                        "a label shown beside a point the plot does not draw", input);
    }
}

// The numbers of a text of blank-separated tokens.
std::size_t TokenCount(const std::string& text) {
    std::size_t count = 0;
    bool inToken = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (!blank && !inToken) ++count;
        inToken = !blank;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int language = data[0] & 1 ? LanguageEnglish : LanguageNorwegian;
    const std::string text = fuzz::Text(data + 1, size - 1);
    const std::string input = std::to_string(data[0]) + ": " + text;
    std::vector<TernaryPoint> points;
    CheckPoints(text, language, input, points);
    if ((data[0] & 2) == 0) return 0;

    std::string normalised = "unchanged";
    const TernaryNormaliseStatus status = NormaliseTernaryText(text, normalised);
    if (status != TernaryNormaliseStatus::Done) {
        fuzz::Check(normalised == "unchanged", "a failed normalisation changed the text", input);
        fuzz::Check(NormaliseErrorText(status, language)[0] != '\0', "a failed normalisation without a message", input);
        return 0;
    }
    fuzz::Check(normalised.size() <= static_cast<std::size_t>(TernaryDataTextLimit),
                "a normalised text beyond the data field", input);
    const std::size_t pairs = TokenCount(normalised) / 2;
    fuzz::Check(TokenCount(normalised) % 2 == 0, "a normalised text of an odd count of values", input);
    CheckPoints(normalised, language, input, points);
    // Triples of no negative value give pairs that read back as points in the triangle. (A blank
    // before a minus sign glues the number to what stands before it, as typed texts are read:
    // a normalised negative value, which the plot does not draw, may read as a label.)
    if (text.find('-') != std::string::npos) return 0;
    fuzz::Check(points.size() == std::min<std::size_t>(pairs, TernaryMaxPoints),
                "a normalised text that parses into other points", input + "\n" + normalised);
    for (const TernaryPoint& p : points) {
        fuzz::Check(p.a >= -0.01f && p.b >= -0.01f && p.a + p.b <= 100.02f, "a normalised point outside the triangle",
                    input + "\n" + normalised);
    }
    return 0;
}
