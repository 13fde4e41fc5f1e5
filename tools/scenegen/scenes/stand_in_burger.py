"""BurgerGame stand-in until the game itself lands: its picture with a win and a fail button played
through the common mini-game frame."""
from frame_prefabs import stand_in_game

SCENE = "BurgerGame"


def build():
    objects, _number = stand_in_game(SCENE)
    return objects, []
