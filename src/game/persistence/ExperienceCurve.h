#pragma once
// The two experience curves of the game: what the player needs per level and what a ball needs per
// upgrade level. Both are geometric, each level's need being the difference of the running totals
// c * (a^(L+1) - 1) and c * (a^L - 1). The economy was balanced on exactly this arithmetic, in single
// precision and rounded half to even; doubles would move some levels by a point.
namespace ExperienceCurve {

// The need for a level of a curve; saturates at the int range for levels far beyond the game's.
int RequireExp(float a, float c, int level);
// Player experience from `level` (0-based) to the next: 200, 317, 501, ... 124482 at 14.
int PlayerRequireExpForLevel(int level);
// Ball upgrade experience from `level` to the next: 2, 3, 4, 5, 6.
int BallRequireExpForLevel(int level);

}  // namespace ExperienceCurve
