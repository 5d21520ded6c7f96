#pragma once

#include "desktop/services/ServiceFile.h"
#include "engine/services/GameNetwork.h"

#include <map>
#include <string>

namespace engine {
class Dialogs;
class Engine;
class System;
class Timers;
} // namespace engine

namespace desktop {

/// Leaderboards and achievements for the one player of this machine. They are kept in the documents
/// folder and shown in dialogs; nothing is sent anywhere.
class LocalGameNetwork : public engine::GameNetwork {
public:
    static constexpr auto kFile = "LocalGameNetwork.json";

    explicit LocalGameNetwork(engine::Engine& engine);

    engine::Subscription signIn(Listener listener) override;
    void start(const Credentials& credentials) override;
    void submitScore(const Score& score) override;
    void unlockAchievement(const Unlock& unlock, Listener listener) override;
    void showLeaderboards(const LeaderboardView& view) override;
    void showAchievements() override;

private:
    struct Best {
        double value = 0;
        std::string text;
    };

    struct Board {
        Best allTime;
        Best ofWeek;
        double week = 0; ///< To which `ofWeek` belongs, counted from the epoch.
    };

    void open();
    bool save();
    [[nodiscard]] double currentWeek() const;
    [[nodiscard]] bool record(const Unlock& unlock);

    engine::Timers& timers_;
    engine::Dialogs& dialogs_;
    engine::System& system_;
    ServiceFile file_;
    bool started_ = false;
    std::map<std::string, Board> boards_;
    std::map<std::string, double> percentComplete_;
};

} // namespace desktop
