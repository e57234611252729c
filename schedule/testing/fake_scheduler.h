// A scheduler for tests: tasks in a map, every call noted.
#pragma once

#include "schedule/scheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tavrik::schedule::testing {

// Keeps tasks in an ordered map from id to program followed by arguments, and logs every call as a
// string in `calls`, so tests can check both the final state and the order of calls.
class FakeScheduler final : public Scheduler {
public:
    void deleteTask(int32_t taskId) override
    {
        calls.push_back("delete " + std::to_string(taskId));
        tasks.erase(taskId);
    }
    int32_t createTask(
        const std::string &program, const std::string &arguments, bool flag, const std::string &description) override
    {
        calls.push_back("create " + description);
        // A true flag fails the current test but lets the call go on.
        EXPECT_FALSE(flag);
        // With refuseCreate set, creation fails with id 0 and stores nothing, though the call is
        // still logged.
        if (refuseCreate)
            return 0;
        tasks[nextId] = program + arguments;
        // Ids start at 40 and rise by one per successful create.
        return nextId++;
    }
    bool changeTask(const std::string &program, const std::string &arguments, bool, int32_t taskId,
        const std::string &description, bool interactive) override
    {
        calls.push_back("change " + std::to_string(taskId) + " " + description + (interactive ? " asking" : ""));
        // Changing an unknown id adds it as a new task.
        tasks[taskId] = program + arguments;
        return true;
    }
    int32_t taskCount() override { return static_cast<int32_t>(tasks.size()); }
    bool taskExists(int32_t taskId) override { return tasks.contains(taskId); }

    std::map<int32_t, std::string> tasks;
    std::vector<std::string> calls;
    int32_t nextId = 40;
    bool refuseCreate = false;
};

} // namespace tavrik::schedule::testing
