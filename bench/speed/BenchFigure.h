#pragma once

#include <QString>

// One line of the benchmark's report: the median of the subject, the median of
// its floor (when it has one) and the goal it is held to. Workers hand their
// figures to the driver as tab-separated lines.
struct BenchFigure
{
    enum class Unit { Micros, Kilobytes };
    enum class Goal { None, RatioAtMost, MicrosBelow };

    QString strLabel;
    double dSubject = 0;
    double dFloor = -1; // below zero: no floor
    Unit unit = Unit::Micros;
    Goal goal = Goal::None;
    double dGoal = 0;

    bool hasFloor() const { return dFloor >= 0; }
    double ratio() const;
    bool hasGoal() const { return goal != Goal::None; }
    bool isGoalMet() const;

    QString toLine() const;
    // Writes toLine() to the standard output, for the driver to read.
    void print() const;
    // False when strLine is no figure line.
    static bool fromLine(const QString& strLine, BenchFigure* pFigure);

    // The figure as the report prints it, with its goal and whether it is met.
    QString toReportText() const;
};
