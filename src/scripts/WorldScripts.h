#pragma once
// The script of each world, one unit per world; mode -1 runs its entry half, 0 its step half.
namespace vy {

struct Game;

void DarknessScript(Game& game, int mode);
void OverworldScriptOne(Game& game, int mode);
void OverworldScriptTwo(Game& game, int mode);
void WaterScript(Game& game, int mode);
void ElectricScript(Game& game, int mode);
void IceScript(Game& game, int mode);
void FireScript(Game& game, int mode);
void SkyScript(Game& game, int mode);
void DeadScript(Game& game, int mode);
void StormScript(Game& game, int mode);
void ShadowScript(Game& game, int mode);
void FinalScript(Game& game, int mode);
void BossScript(Game& game, int mode);
void Lost1Script(Game& game, int mode);
void Lost2Script(Game& game, int mode);

}  // namespace vy
