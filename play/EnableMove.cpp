// The tap gate's tests of a tap's source and destination.
#include "play/EnableMove.h"

bool EnableMove::FromIndexEnabled(int fromIndex) const {
    switch (type) {
        case Type::ALL:
            return true;
        case Type::SINGLE:
            return fromIndex == move.fromTubeIndex;
        case Type::NONE:
            break;
    }
    // NONE ends here, and so would a value outside the enum: the gate stays closed.
    return false;
}

bool EnableMove::ToIndexEnabled(int toIndex) const {
    switch (type) {
        case Type::ALL:
            return true;
        case Type::SINGLE:
            return toIndex == move.toTubeIndex;
        case Type::NONE:
            break;
    }
    return false;
}

void EnableMove::EnableSingle(IndexMove m) {
    // Type and move are set together, since the index tests read move only under SINGLE; EnableAll
    // and DisableAll leave the old move behind.
    type = Type::SINGLE;
    move = m;
}
