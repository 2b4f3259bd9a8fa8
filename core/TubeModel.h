// One tube: a stack of at most four balls, bottom first, with its string kept up to date.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/BallModel.h"

class TubeModel final {
public:
    static constexpr int MAX_ITEMS = 4;

    explicit TubeModel(std::int32_t index) : index(index) {}

    TubeModel Copy() const { return *this; }
    std::optional<BallModel> FetchTopBall() const;
    std::optional<BallModel> RemoveTopBall();
    void AddBall(const BallModel& ball);  // std::length_error when the tube is full
    void AddBalls(std::span<const BallModel> balls);

    std::span<const BallModel> Balls() const { return content; }
    std::int32_t Index() const { return index; }
    bool Empty() const { return content.empty(); }
    bool Full() const { return content.size() == MAX_ITEMS; }
    bool AcceptBall(const BallModel& b) const;
    bool IsEndGamePossibleState() const;
    bool CanBeSelected() const;
    bool Equals(const TubeModel& other) const;
    bool operator==(const TubeModel& other) const { return Equals(other); }
    std::int32_t GetHashCode() const;
    const std::string& ToString() const { return contentAsString; }

private:
    bool Completed() const;  // four balls of one colour

    std::vector<BallModel> content;
    std::int32_t index;
    std::string contentAsString;
};
