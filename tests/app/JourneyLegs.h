#pragma once

#include "tests/support/app/ServiceProxy.h"
#include "tests/support/app/WindowDriver.h"

#include <functional>
#include <string>
#include <vector>

namespace zavo::test {

/// One thing that the user does.
struct Step
{
    QString what;
    std::function<QQuickItem *(WindowDriver &)> find; ///< Null when it is not on screen.
    std::function<void(WindowDriver &, QQuickItem *)> act;
};

/// What the user has before them when a leg is over.
struct View
{
    WindowDriver &window;
    QStringList alerts; ///< The texts of all that were shown.
    bool wentBack = false;
};

/// A stretch of the day's journey. It starts on the main page, and needs none of the legs before it.
struct Leg
{
    std::string name;
    /// The way to where it begins. No fault strikes here.
    std::vector<Step> setUp;
    std::vector<Step> steps;
    /// Each of them fails in turn. A read that many legs make stands only where its failure matters.
    std::vector<Endpoint> endpoints;
    /// Whether the user would take it for done.
    std::function<bool(const View &)> looksDone;
    /// An SQL condition: whether the service has it. Empty for a leg that only reads.
    QString isStored;
    /// What the user types and must not lose.
    QString typed;
    /// No alert tells of a failure: the screen just stays as it was.
    bool failsQuietly = false;
};

/// In the order of the day. The first one signs in.
const std::vector<Leg> &journey();

} // namespace zavo::test
