// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The editor as the benchmarks drive it: started as its start-up leaves it, worked by the
// user's keys, and painted as the window system would ask, on a base named by a locator file in
// a working directory of its own.

#include "editor/editor_window.h"
#include "editor/find_controller.h"

#include <QTemporaryDir>

#include <memory>

namespace vocab::bench {

// Makes a working directory whose alias.dat names DATABASE_NAME (a directory's absolute path, or
// an alias) the current directory, as long as it lives: the editor reads its locator file from
// there. The current directory before it comes back when it goes.
class EditorRunDirectory {
public:
    explicit EditorRunDirectory(const QString &databaseName);
    ~EditorRunDirectory();
    EditorRunDirectory(const EditorRunDirectory &) = delete;
    EditorRunDirectory &operator=(const EditorRunDirectory &) = delete;

private:
    QString m_before;
    QTemporaryDir m_dir;
};

// The editor window built, created, shown and active.
std::unique_ptr<vocab::vocedit::TForm1> startedEditor();
// The grid painted now.
void paintGrid(vocab::vocedit::TForm1 &form);
// KEY pressed in the grid, and the grid painted.
void keyToGrid(vocab::vocedit::TForm1 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Stops the run when a step did not reach ROW.
void expectCurrentRow(const vocab::vocedit::TForm1 &form, int row);

// The find of the editor's grid.
vocab::vocedit::FindController &finder(const vocab::vocedit::TForm1 &form);
// Two words of each sort order (the four buttons' order) far apart in the bench bases, so that
// finding one after the other crosses the table: ROUND picks one.
QString farWord(int order, int round);

} // namespace vocab::bench
