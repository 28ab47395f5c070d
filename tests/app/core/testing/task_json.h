#pragma once
// Task records as the server sends them, for the tests of the task repository and holders.
#include <toolkit/json/json.h>

#include <QByteArray>

#include <string>
#include <vector>

namespace oz::test {

inline tk::Json taskJson(int id, const std::string &status = "pending", const std::string &projectId = "p1")
{
    return {{"id", id},
            {"name", "Task " + std::to_string(id)},
            {"description", ""},
            {"workActivityLogs", tk::Json::array()},
            {"status", status},
            {"assignees", tk::Json::array()},
            {"project", {{"id", projectId}}},
            {"createdAt", "2024-03-05T10:00:00Z"},
            {"printSpecs", tk::Json::array()}};
}

// {"tasks":[...]} with the tasks of ids first..first+count-1.
inline QByteArray tasksReply(int first, int count, const std::string &status = "pending")
{
    tk::Json tasks = tk::Json::array();
    for (int id = first; id < first + count; ++id)
        tasks.push_back(taskJson(id, status));
    return QByteArray::fromStdString(tk::Json{{"tasks", tasks}}.dump());
}

// The task with some of its fields replaced.
inline tk::Json withFields(tk::Json task, const tk::Json &fields)
{
    for (const auto &item : fields.items())
        task[item.key()] = item.value();
    return task;
}

inline QByteArray bodyOf(const tk::Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

} // namespace oz::test
