#!/usr/bin/env python3
"""scripts/check-layers on small trees of its own: a loop through three folders, closed by one
include, is named with that include and no other; a screen including a repository is named; a
tree whose folders only include downwards (the accounting shell over its section screens over
the module's kit among them) passes; a page that renders from a provider it never follows is
named, and one that follows it (or reads it only for an intent) is not; an accounting page that
includes a service or names booksProvider is named unless it is on the list of files not yet on
intents, and a listed file that keeps the rule is named too; a view that keeps a loading or failed
flag of its own (in flight, come, failed or asked for, each way of naming it) is named unless it
is on its list, and one that renders its holder's phase (or keeps a name alike that is no such
flag) is not;
a part handed its busy look by its page through a public setter keeps its flag, and one that sets
that look itself, or starts busy, is named; a view or a holder that writes the guarded-call block
(catching tk::ContextDestroyed to throw it on) is named, and one that awaits through
tk::guardedCall, or catches it to end quietly, or a data-layer file, is not.

    check_layers_test.py <check-layers> <work folder>
"""
import shutil
import subprocess
import sys
from pathlib import Path


def write(root, files, bodies=None):
    shutil.rmtree(root, ignore_errors=True)
    for name, includes in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(f'#include "{included}"\n' for included in includes) + (bodies or {}).get(name, ""))


def run(script, root, *extra):
    done = subprocess.run([sys.executable, script, str(root), *map(str, extra)], capture_output=True, text=True)
    return done.returncode, done.stdout


def expect_named(failures, script, root, fault, named, passed, wrongly_named):
    """Runs the check on `root`: it must fail saying `fault` when `named`, else pass without it."""
    code, out = run(script, root)
    said = fault in out
    if named and (code == 0 or not said):
        failures.append(f"{passed}:\n{out}")
    if not named and (code != 0 or said):
        failures.append(f"{wrongly_named}:\n{out}")


def main():
    script, work = sys.argv[1], Path(sys.argv[2])
    failures = []

    layered = {
        "core/wire/json_reader.h": [],
        "core/models/task.h": ["core/wire/json_reader.h"],
        "core/models/project.h": ["core/wire/json_reader.h"],
        "core/repositories/task_repo.h": ["core/models/task.h"],
        "core/repositories/project_repo.h": ["core/models/project.h", "core/models/task.h"],
        "notifiers/task_notifier.h": ["core/repositories/task_repo.h", "core/models/task.h"],
        "notifiers/project_notifier.h": ["core/repositories/project_repo.h"],
        "providers/task_provider.h": ["notifiers/task_notifier.h", "notifiers/project_notifier.h"],
        "components/kit/card.h": ["core/models/task.h"],
        "components/card_row.h": ["components/kit/card.h"],
        "screens/tasks/task_board.cpp": ["providers/task_provider.h", "components/card_row.h"],
        # The accounting shell opens the section screens, which stand on the module's kit.
        "accounting/src/ui/kit/ac_button.h": [],
        "accounting/src/ui/screens/setup/setup_screen.h": ["accounting/src/ui/kit/ac_button.h"],
        "accounting/src/ui/shell/section_pages.cpp": ["accounting/src/ui/screens/setup/setup_screen.h",
                                                      "accounting/src/ui/kit/ac_button.h"],
        # An accounting page writes through its section's intents, which call the services; it may
        # catch the books' exception type.
        "accounting/src/data/remote/books_api.h": [],
        "accounting/src/data/remote/accounting_exception.h": [],
        "accounting/src/services/banking_service.h": ["accounting/src/data/remote/books_api.h"],
        "accounting/src/intents/banking_intents.h": ["accounting/src/services/banking_service.h"],
        "accounting/src/ui/screens/banking/transfer_dialog.cpp": ["accounting/src/intents/banking_intents.h",
                                                                  "accounting/src/data/remote/accounting_exception.h"],
    }
    write(work / "layered", layered)
    code, out = run(script, work / "layered")
    if code != 0:
        failures.append(f"a layered tree failed:\n{out}")

    looped = dict(layered)
    # A model reaches up into the providers: models > repositories > notifiers > providers > models,
    # with every include but that one pointing down.
    looped["core/models/project.h"] = ["core/wire/json_reader.h", "providers/task_provider.h"]
    write(work / "looped", looped)
    code, out = run(script, work / "looped")
    closing = "core/models/project.h -> providers/task_provider.h"
    if code == 0 or "folders in a loop" not in out or closing not in out:
        failures.append(f"a loop of four folders was not named with {closing}:\n{out}")
    elif out.count(" -> ") != 1:
        failures.append(f"includes that close no loop were named as closing it:\n{out}")

    reaching = dict(layered)
    reaching["screens/tasks/task_board.cpp"] = ["core/repositories/task_repo.h"]
    write(work / "reaching", reaching)
    code, out = run(script, work / "reaching")
    if code == 0 or "screens/tasks/task_board.cpp includes core/repositories/task_repo.h" not in out:
        failures.append(f"a screen including a repository passed:\n{out}")

    # The directory page renders the employees and, stale, the filtered list it never follows.
    stale_page = """
EmployeePage::EmployeePage(tk::Ref ref) : m_ref(std::move(ref))
{
    m_ref.watch(employeesProvider, this, [this](const Employees &) { render(); });
    connect(m_add, &QAbstractButton::clicked, this, [this] { m_ref.read(sessionProvider).open(); });
}

void EmployeePage::render()
{
    show(m_ref.read(employeesProvider), m_ref.read(filteredEmployeesProvider(m_filters)));
}
"""
    followed_page = """
EmployeePage::EmployeePage(tk::Ref ref) : m_ref(std::move(ref))
{
    m_ref.combine(employeesProvider, filteredEmployeesProvider(m_filters), this,
                  [this](const Employees &all, const Employees &filtered) { render(all, m_ref.read(filteredEmployeesProvider(m_filters))); });
}
"""
    page = "screens/people/employee_page.cpp"
    for name, body, named in (("stale", stale_page, True), ("followed", followed_page, False)):
        tree = dict(layered)
        tree[page] = ["providers/task_provider.h"]
        write(work / name, tree, {page: body})
        code, out = run(script, work / name)
        fault = f"{page} renders from filteredEmployeesProvider without following it"
        if named and (code == 0 or fault not in out or "sessionProvider" in out or "renders from employeesProvider" in out):
            failures.append(f"a page rendering from a provider it never follows was not named alone:\n{out}")
        if not named and code != 0:
            failures.append(f"a page following every provider it renders from failed:\n{out}")

    page = "accounting/src/ui/screens/banking/transfer_dialog.cpp"
    for case, includes, fault in (
            ("service", ["accounting/src/services/banking_service.h"],
             f"{page} includes accounting/src/services/banking_service.h"),
            ("books client", ["accounting/src/data/remote/books_api.h"],
             f"{page} includes accounting/src/data/remote/books_api.h"),
            ("books provider", ["accounting/src/intents/banking_intents.h"], f"{page} names booksProvider")):
        bypassing = dict(layered)
        bypassing[page] = includes
        root = work / ("bypassing " + case)
        write(root, bypassing)
        if case == "books provider":
            (root / page).write_text((root / page).read_text() + "auto books = m_ref.read(booksProvider);\n")
        code, out = run(script, root)
        if code == 0 or fault not in out:
            failures.append(f"an accounting page reaching a {case} passed:\n{out}")
        listed = root / "not-yet.txt"
        listed.write_text(f"# not yet on intents\n{page}\n")
        code, out = run(script, root, listed)
        if code != 0:
            failures.append(f"an accounting page reaching a {case} failed though it is listed:\n{out}")

    stale = work / "layered" / "not-yet.txt"
    stale.write_text(f"{page}\n")
    code, out = run(script, work / "layered", stale)
    if code == 0 or f"{page} is listed as not yet on intents but keeps the rule" not in out:
        failures.append(f"a listed page that keeps the rule passed:\n{out}")

    page = "screens/reports/report_page.h"
    flagged_page = "class ReportPage {\n    bool m_loading = true;\n    std::optional<QString> m_loadError;\n};\n"
    phased_page = ("class ReportPage {\n    // The holder's phase, as handed over: no m_loading of its own.\n"
                   "    LoadPhase m_phase;\n    std::optional<QString> m_error; // the typed value's\n};\n")
    for name, body, named in (("flagged", flagged_page, True), ("phased", phased_page, False)):
        tree = dict(layered)
        tree[page] = ["providers/task_provider.h"]
        root = work / name
        write(root, tree, {page: body})
        (root / "none.txt").write_text("# no file reaches past the intents\n")
        code, out = run(script, root)
        if named and (code == 0 or f"{page} keeps a load flag of its own (m_loading)" not in out
                      or "(m_loadError)" not in out):
            failures.append(f"a view keeping loading and failed flags of its own passed:\n{out}")
        if not named and code != 0:
            failures.append(f"a view rendering its holder's phase failed:\n{out}")
        if named:
            flags = root / "flags.txt"
            flags.write_text(f"# views with load flags\n{page}\n")
            code, out = run(script, root, root / "none.txt", flags)
            if code != 0:
                failures.append(f"a listed view keeping load flags failed:\n{out}")
    clean = work / "phased" / "flags.txt"
    clean.write_text(f"{page}\n")
    code, out = run(script, work / "phased", work / "phased" / "none.txt", clean)
    if code == 0 or f"{page} is listed as keeping load flags but keeps none" not in out:
        failures.append(f"a listed view that keeps no flag passed:\n{out}")

    # Each way of naming a load's flag, and names alike that are not one.
    names = (
        ("bool m_fetching = false;", "m_fetching", True),
        ("bool m_isFetching;", "m_isFetching", True),
        ("bool m_fetched = false;", "m_fetched", True),
        ("bool m_logoFetched = false;", "m_logoFetched", True),
        ("bool m_membersLoaded = false;", "m_membersLoaded", True),
        ("bool m_groupsLoaded;", "m_groupsLoaded", True),
        ("bool m_loadedOnce = false;", "m_loadedOnce", True),
        ("bool m_loadAsked = false;", "m_loadAsked", True),
        ("bool m_fetchRequested = false;", "m_fetchRequested", True),
        ("bool m_listFetchFailed = false;", "m_listFetchFailed", True),
        ("std::optional<QString> m_fetchError;", "m_fetchError", True),
        ("std::optional<QString> m_rowsLoadError;", "m_rowsLoadError", True),
        ("bool m_uploaded = false;", "m_uploaded", False),
        ("TaskRow m_fetchedTask;", "m_fetchedTask", False),
        ("std::optional<QStringList> m_groups;", "m_groups", False),
        ("tk::AsyncValue<TaskRow> m_fetchAnswer;", "m_fetchAnswer", False),
    )
    for index, (declaration, flag, named) in enumerate(names):
        tree = dict(layered)
        tree[page] = []
        root = work / f"name-{index}"
        write(root, tree, {page: f"class ReportPage {{\n    {declaration}\n}};\n"})
        expect_named(failures, script, root, f"{page} keeps a load flag of its own ({flag})", named,
                     f"a view keeping {declaration!r} passed", f"a view keeping {declaration!r}, no load flag, was named")

    # The guarded-call block written out in a view or a holder, and what is not that block.
    block = ("QCoro::Task<> Page::save()\n{\n    try {\n        co_await tk::guarded(this, send());\n"
             "    } catch (const tk::ContextDestroyed &) {\n        throw;\n    } catch (const std::exception &error) {\n"
             "        AppToast::error(textOf(error));\n    }\n}\n")
    helper = ("QCoro::Task<> Page::save()\n{\n    const tk::ErrorHandler failed = failureToast();\n"
              "    auto sending = tk::guarded(this, send());\n    (void)co_await tk::guardedCall(std::move(sending), failed);\n}\n")
    quiet = ("QCoro::Task<> Page::read()\n{\n    try {\n        co_await tk::guarded(this, send());\n"
             "    } catch (const tk::ContextDestroyed &) {\n        co_return; // nobody to answer\n    }\n}\n")
    blocks = (
        ("screens/orders/order_page.cpp", block, True),
        ("accounting/src/ui/screens/banking/transfer_dialog.cpp", block.replace("tk::ContextDestroyed &", "ContextDestroyed &"), True),
        ("notifiers/order_notifier.cpp", block, True),
        ("screens/orders/order_page.cpp", helper, False),
        ("screens/orders/order_page.cpp", quiet, False),
        ("data/remote/live_feed.cpp", block, False),
    )
    for index, (name, body, named) in enumerate(blocks):
        tree = dict(layered)
        tree[name] = []
        root = work / f"block-{index}"
        write(root, tree, {name: body})
        expect_named(failures, script, root, f"{name} catches tk::ContextDestroyed to pass it on", named,
                     f"{name} writing the guarded-call block itself passed", f"{name}, case {index}, was named for a guarded-call block")

    button_h = "screens/settings/spin_button.h"
    button_cpp = "screens/settings/spin_button.cpp"
    header = ("class SpinButton {\npublic:\n    void setLoading(bool loading);\n"
              "    bool loading() const { return m_loading; }\nprivate:\n    bool m_loading = false;\n};\n")
    handed = ("void SpinButton::setLoading(bool loading)\n{\n    if (loading == m_loading)\n        return;\n"
              "    m_loading = loading;\n    apply();\n}\n")
    looks = (
        ("handed", header, handed, False),
        ("self-set", header, handed + "void SpinButton::press()\n{\n    setLoading(true);\n}\n", True),
        ("written-elsewhere", header, handed + "void SpinButton::done()\n{\n    m_loading = false;\n}\n", True),
        ("starts-busy", header.replace("m_loading = false", "m_loading = true"), handed, True),
        ("private-setter", header.replace("public:\n    void setLoading(bool loading);\n", "public:\nprivate:\n    void setLoading(bool loading);\n"),
         handed, True),
    )
    for name, body_h, body_cpp, named in looks:
        tree = dict(layered)
        tree[button_h] = []
        tree[button_cpp] = [button_h]
        root = work / f"look-{name}"
        write(root, tree, {button_h: body_h, button_cpp: body_cpp})
        expect_named(failures, script, root, f"{button_h} keeps a load flag of its own (m_loading)", named,
                     f"a part that sets its own busy look ({name}) passed", "a part handed its busy look by its page was named")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
