#include "gametestcase.h"

#include "playing.h"

void GameTestCase::init() { doubles = std::make_unique<GameDoubles>(); }

void GameTestCase::cleanup()
{
    closeAllScreens();
    doubles.reset();
}
