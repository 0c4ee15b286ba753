#include "app/Main.h"

namespace vy::app {
int main(int, char**) { return 0; }
}  // namespace vy::app
