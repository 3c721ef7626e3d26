#pragma once
// 2D physics on Box2D: bodies, colliders, layers, contacts to both parties, ray casts, overlaps.

#include "Collider2D.h"
#include "Collision2D.h"
#include "Joint2D.h"
#include "PhysicsWorld.h"
#include "Rigidbody2D.h"
