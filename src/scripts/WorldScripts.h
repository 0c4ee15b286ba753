#pragma once
// The script of each world, one unit per world; mode -1 runs its entry half, 0 its step half.
namespace vy {

struct Game;

void DarknessScript(Game& game, ScriptMode mode);
void OverworldScriptOne(Game& game, ScriptMode mode);
void OverworldScriptTwo(Game& game, ScriptMode mode);
void WaterScript(Game& game, ScriptMode mode);
void ElectricScript(Game& game, ScriptMode mode);
void IceScript(Game& game, ScriptMode mode);
void FireScript(Game& game, ScriptMode mode);
void SkyScript(Game& game, ScriptMode mode);
void DeadScript(Game& game, ScriptMode mode);
void StormScript(Game& game, ScriptMode mode);
void ShadowScript(Game& game, ScriptMode mode);
void FinalScript(Game& game, ScriptMode mode);
void BossScript(Game& game, ScriptMode mode);
void Lost1Script(Game& game, ScriptMode mode);
void Lost2Script(Game& game, ScriptMode mode);

}  // namespace vy
