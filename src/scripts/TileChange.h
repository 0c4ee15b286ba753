#pragma once
// The world scripts' tables are written in tile changes (one ChangePicture call as data).
#include "data/TileChange.h"
