// What keyboard and screen-reader users get of what a window paints. A control that only shows a
// picture is told as a picture, by the name the program gives it, and not at all while it has
// none (a logo, an ornament). A chart of cells the window paints (a table of rows and columns a
// click reads) becomes one Tab stop: the arrow keys move its current cell, which shows what a
// click on it shows, is marked while the chart has the keyboard focus and is told to screen
// readers by its name.
// Use it for a control whose content the tool paints itself: showsPicture for a picture, CellChart
// for a table of cells the user picks from.
#pragma once
#include "platform/types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class Window;

// The control only shows a picture: screen readers are told a picture named by its accessible
// name (Window::setAccessibleName, set before or after), with its description where the program
// gives one (Window::setAccessibleDescription), and nothing of it without a name.
// `paintedByWindow`: the window paints the picture where the control lies hidden; a stand-in over
// that place is what screen readers are told of.
void showsPicture(Window& control, bool paintedByWindow = false);

// The cells of a chart a dialog paints, columns and rows counted from 0.
struct ChartCells {
    int columns = 0, rows = 0;
    // Where a cell is drawn, in the dialog's client pixels.
    std::function<Rect(int column, int row)> rect;
    // What a screen reader says of a cell.
    std::function<std::string(int column, int row)> name;
    // The keys made the cell current: the dialog shows what a click on it shows.
    std::function<void(int column, int row)> chosen;
};

// The chart over the place of one of the dialog's controls (the picture's), taking that
// control's place in the Tab order; the clicks still reach the dialog. Arrows move the current
// cell by one, Home and End to the first and last cell of its row, Ctrl+Home and Ctrl+End to the
// chart's first and last. Gone with its object or its dialog.
class CellChart {
public:
    // `name`: what the chart is called (a screen reader says it as the keys enter it).
    CellChart(Window& control, std::string_view name, ChartCells cells);
    ~CellChart();
    CellChart(const CellChart&) = delete;
    CellChart& operator=(const CellChart&) = delete;

    // Makes a cell current (a click chose it); nothing is chosen again.
    void setCurrent(int column, int row);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace plat
