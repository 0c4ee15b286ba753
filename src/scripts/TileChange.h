#pragma once
// The world scripts' tables are written in tile changes (one ChangePicture call as data) and in
// places (a room and a cell of its view).
#include "data/Place.h"
#include "data/TileChange.h"
