// The X Y data text of the curve fit and function plot, with the data manipulation, the sort and
// the derivatives. The first byte gives the derivative's order (bits 0-1), the angle unit (bit
// 2) and how many pairs the reader may take (bits 3-7); the input's first line is the
// manipulation g(x,y), the rest the data text.
//
// The reader takes no more pairs than it may; a sort leaves X ascending with each Y beside its
// X; a derivative of n points leaves n - 1 points (none below two) between their neighbours.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tools/plot/xy_data.h"

namespace {

constexpr int MaxPairs = 403;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int order = data[0] & 3;
    const int radians = (data[0] >> 2) & 1;
    const int maxPairs = std::min(MaxPairs, 1 + (data[0] >> 3) * 13);
    const std::string content = fuzz::Text(data + 1, size - 1);
    const std::string input = std::to_string(data[0]) + ": " + content;
    const std::size_t end = content.find('\n');
    const std::string g = content.substr(0, end);
    std::string text = end == std::string::npos ? std::string() : content.substr(end + 1);

    std::vector<float> x(MaxPairs + 1), y(MaxPairs + 1);
    int pairs = -1;
    std::string more = text;
    const int status = ReadXYDataText(text, x.data(), y.data(), maxPairs, pairs);
    fuzz::Check(pairs >= 0 && pairs <= maxPairs, "more pairs read than the reader may take", input);
    (void)status;
    for (int i = 0; i < pairs; ++i) fuzz::Check(!std::isnan(x[i]) && !std::isnan(y[i]), "a number read as NaN", input);
    if (pairs >= 1 && pairs <= 3 && status == 0 && HasMoreXYPairsThan(more, pairs - 1) == 0)
        fuzz::Finding("a text of pairs said to hold no more than one pair fewer", input);

    int code = 0;
    ApplyDataManipulation(g.substr(0, 250), radians, x.data(), y.data(), pairs, code);

    // Each X with its Y, to find every pair again after the sort.
    std::multimap<float, float> before;
    for (int i = 0; i < pairs; ++i) before.emplace(x[i], y[i]);
    SortXYData(x.data(), y.data(), pairs);
    for (int i = 1; i < pairs; ++i) fuzz::Check(x[i - 1] <= x[i], "sorted data not in ascending X", input);
    for (int i = 0; i < pairs; ++i) {
        auto range = before.equal_range(x[i]);
        bool found = false;
        for (auto it = range.first; it != range.second && !found; ++it) {
            if (it->second == y[i] || (std::isnan(it->second) && std::isnan(y[i]))) {
                before.erase(it);
                found = true;
            }
        }
        fuzz::Check(found, "a sort that parted a Y from its X", input);
    }

    std::vector<float> sortedX(x.begin(), x.begin() + pairs);
    int n = pairs;
    const int derivative = DifferentiateXYData(x.data(), y.data(), n, order);
    if (derivative != 0) {
        fuzz::Check(derivative == PlotDivisionByZero && n == 0, "a failed derivative kept points", input);
    } else if (order == 1 || order == 2) {
        int expected = pairs;
        for (int step = 0; step < order; ++step) expected = expected >= 2 ? expected - 1 : 0;
        fuzz::Check(n == expected, "a derivative with another count of points", input);
        if (order == 1) {
            for (int i = 0; i < n; ++i)
                fuzz::Check(x[i] >= sortedX[i] && x[i] <= sortedX[i + 1], "a derivative's X outside its two points",
                            input);
        }
    } else {
        fuzz::Check(n == pairs, "a derivative of another order changed the points", input);
    }
    return 0;
}
