// Test helper: counts constructions, destructions and copies, so a leaked or copied coroutine frame
// shows.
#pragma once

namespace enginetest {

struct LifeCount {
    int made = 0;
    int destroyed = 0;
    int copies = 0;

    int Alive() const { return made - destroyed; }
};

// Lives in a coroutine frame as a local or parameter; reports to its LifeCount.
class Counted final {
public:
    explicit Counted(LifeCount& count) : count_(&count) { ++count_->made; }
    Counted(const Counted& o) : count_(o.count_) {
        ++count_->made;
        ++count_->copies;
    }
    Counted& operator=(const Counted&) = delete;
    ~Counted() { ++count_->destroyed; }

private:
    LifeCount* count_;
};

}  // namespace enginetest
