#pragma once

// Makes assistive technology see the navigation as what it is: a list of page tabs, each named by
// its label and selected when its page is shown (not a row of check boxes, as checkable buttons
// would otherwise be presented). Idempotent; the navigation view calls it.
void installNavigationAccessibility();
