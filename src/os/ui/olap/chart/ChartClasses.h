#pragma once

namespace os::ui::olap::chart {

// Registers the chart descriptions, fields, types, factory and controller
// with the class registry. Called by os::ui::registerUiClasses().
void registerChartClasses();

} // namespace os::ui::olap::chart
