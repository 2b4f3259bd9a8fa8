// Tube rules: capacity, accepting a ball, completed tubes and the incremental tube string.
#include "core/TubeModel.h"

#include <stdexcept>

// Keeps the balls in a vector whose last element is the top of the tube, beside a string with one
// character per ball. Adding and removing change both together, so character i belongs to ball i.
// The move rules are read from the ball count and colorIndex alone.
std::optional<BallModel> TubeModel::FetchTopBall() const {
    if (content.empty()) return std::nullopt;
    return content.back();
}

std::optional<BallModel> TubeModel::RemoveTopBall() {
    if (content.empty()) return std::nullopt;
    const BallModel top = content.back();
    content.pop_back();
    contentAsString.resize(content.size());
    return top;
}

// Checks capacity only; the colour rule is in AcceptBall, which is not consulted here.
void TubeModel::AddBall(const BallModel& ball) {
    if (Full())
        throw std::length_error("A tube can't have more than " + std::to_string(MAX_ITEMS) +
                                "balls.");
    content.push_back(ball);
    contentAsString.push_back(static_cast<char>(ball.ToChar()));
}

// Balls added before an overflow stay: three balls plus two more leaves four, then throws.
void TubeModel::AddBalls(std::span<const BallModel> balls) {
    for (const auto& ball : balls) AddBall(ball);
}

bool TubeModel::Completed() const {
    if (!Full()) return false;
    for (const auto& ball : content)
        if (ball.colorIndex != content.front().colorIndex) return false;
    return true;
}

bool TubeModel::AcceptBall(const BallModel& b) const {
    if (Empty()) return true;
    if (Full()) return false;
    return content.back().colorIndex == b.colorIndex;
}

bool TubeModel::IsEndGamePossibleState() const {
    return Empty() || Completed();
}

bool TubeModel::CanBeSelected() const {
    return !Empty() && !Completed();
}

bool TubeModel::Equals(const TubeModel& other) const {
    return index == other.index && content == other.content;
}

std::int32_t TubeModel::GetHashCode() const {
    std::int32_t hash = index;
    // XOR ignores order, so tubes that Equals tells apart by ball order share a hash.
    for (const auto& ball : content) hash ^= ball.GetHashCode();
    return hash;
}
