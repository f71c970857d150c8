// The program icon, drawn at start-up: a curved patch over its cage.
#pragma once

#include <QIcon>

QIcon appIcon();
