#pragma once

// The friendship level rule every friendship reader shares (the book, the friend's room, the
// map). Each `FriendsMap` row is one level step: with S(i) the running sum of the rows' `exp` up
// to row i, a friend holding T points is at the level of how many S(i) the total has reached.
// Row 0 needs nothing, so a new friend is at level 1; the total stops at S(n - 2), the top level
// n - 1. The gauge shows the points within the level, T - S(L - 1), out of exp(L).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

// Entry i is exp(0) + ... + exp(i).
std::vector<int> RunningSums(const std::vector<int>& levelExp);
// The number of running sums `total` has reached.
int LevelOf(int total, const std::vector<int>& runningSums);
// The most points a friend can hold: every step but the last (which only sizes the top level's
// gauge). 0 for a table too short to have a second level.
int MaxExpOf(const std::vector<int>& levelExp);
// The width of a gauge `fullWidth` wide showing `exp` of `need`; empty when the level needs
// nothing (a table without a positive step there).
float GaugeWidth(float fullWidth, int need, int exp);
// Levels are drawn in brown outlined figures wherever they show.
void OutlineFriendshipLevel(const engine::Ref<engine::Text>& label);
