// What the preview window tests share: a job of their own in a working
// directory, previewed with the real processor in a real window.
#pragma once

#include "client_env.h"
#include "sample_jobs.h"

#include "render/tzoomform.h"
#include "shell/qtmessaging.h"

#include <zentcore/queuedjob.h>
#include <zentcore/render.h>
#include <zentcore/settings.h>
#include <zplatform/prompter.h>
#include <zplatform/registry.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace clienttest {

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey)
            ->writeString("PSProcessor", "/usr/bin/gs");
    }
    void makeJob(int pages, int color = 1) {
        job.BaseName = "ztp_1";
        job.Pages = pages;
        job.Color = color;
        testenv::writeFile(machine.dir().file("ztp_1.ztp"), testenv::pagedPostScript(pages == 0 ? 2 : pages));
    }
    bool prepare(zentclient::TZoomForm& form) {
        return form.Prepare(job, machine.dir().path(), [this] {
            ++locatorCalls;
            return std::optional<std::string>();
        }, true);
    }
    bool prepare() { return prepare(zoom); }
    // Shows the window and waits for the rendering to end.
    bool showAndRender() {
        zoom.show();
        return waitUntil([&] { return !zoom.rendering(); });
    }
    std::string pageFile(int k) const { return zentcore::PageFile(zoom.pagePrefix(), k, ".bmp"); }
    // The preview's page files in the page directory.
    std::vector<std::string> pageFiles() const;

    testenv::IsolatedMachine machine;
    zentclient::QtMessagePump pump;   // the render thread's message reaches the window
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    zentcore::TQueuedJob job;
    int locatorCalls = 0;
    std::vector<QString> busyTitles;
    zentclient::TZoomForm zoom{nullptr, testenv::binDir(),
                               [this](QDialog& busy) {
                                   busyTitles.push_back(busy.windowTitle());
                                   busy.show();
                               }};
};

}  // namespace clienttest
