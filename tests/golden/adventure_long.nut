// original filename: adventure_long.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : words
//   stack[3] : world
//   stack[4] : player
//   stack[5] : transcript
//   stack[6] : treasure
//   stack[7] : ranking
//   stack[8] : @INDEX@
//   stack[9] : it
//   stack[7] : @INDEX@
//   stack[8] : line
//   stack[10] : reply
// generator: false
// variable param count: 1
stack[2] = "Item";
stack[3] = class {};
stack[4] = "name";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "weight";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "value";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "tags";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
stack[5] = null;
// function info
// original filename: adventure_long.nut
// entry point name: constructor
// parameterList:
//   this
//   name
//   weight
//   value
//   tags
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : weight
//   stack[3] : value
//   stack[4] : tags
// generator: false
// variable param count: 0
stack[5] = function (name, weight, value, tags = stack[5]) {
  stack[5] = "name";
  stack[0][stack[5]] = stack[1];
  stack[5] = "weight";
  stack[0][stack[5]] = stack[2];
  stack[5] = "value";
  stack[0][stack[5]] = stack[3];
  stack[5] = "tags";
  stack[6] = null;
  stack[6] = (stack[4] == stack[6]);
  if (!stack[6]) {
    goto label13;
  }
  stack[7] = [];
  stack[6] = stack[7];
  goto label14;
label13:
  stack[6] = stack[4];
label14:
  stack[0][stack[5]] = stack[6];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "has";
// function info
// original filename: adventure_long.nut
// entry point name: has
// parameterList:
//   this
//   tag
// localVarInfoList:
//   stack[0] : this
//   stack[1] : tag
//   stack[3] : @INDEX@
//   stack[4] : t
// generator: false
// variable param count: 0
stack[5] = function (tag) {
  stack[2] = stack[0]["tags"];
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label2:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label4;
  } else {
    goto label9;
  }
  // POST_FOREACH
label4:
  stack[6] = (stack[4] == stack[1]);
  if (!stack[6]) {
    goto label8;
  }
  stack[6] = true;
  return stack[6];
label8:
  goto label2;
label9:
  stack[2] = false;
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "_tostring";
// function info
// original filename: adventure_long.nut
// entry point name: _tostring
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = stack[0]["name"];
  stack[2] = " (";
  stack[1] = (stack[1] + stack[2]);
  stack[2] = stack[0]["weight"];
  stack[1] = (stack[1] + stack[2]);
  stack[2] = "kg, ";
  stack[1] = (stack[1] + stack[2]);
  stack[2] = stack[0]["value"];
  stack[1] = (stack[1] + stack[2]);
  stack[2] = "g)";
  stack[1] = (stack[1] + stack[2]);
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Container";
stack[3] = "Item";
stack[3] = stack[0][stack[3]];
stack[3] = class extends stack[3] {};
stack[4] = "contents";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "capacity";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
// function info
// original filename: adventure_long.nut
// entry point name: constructor
// parameterList:
//   this
//   name
//   weight
//   capacity
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : weight
//   stack[3] : capacity
// generator: false
// variable param count: 0
stack[5] = function (name, weight, capacity) {
  stack[4] = base;
  stack[4] = stack[4]["constructor"];
  stack[5] = stack[0];
  stack[6] = stack[1];
  stack[7] = stack[2];
  stack[8] = 0;
  stack[9] = [];
  stack[9].append("container");
  stack[4](stack[5], stack[6], stack[7], stack[8], stack[9]);
  stack[4] = "contents";
  stack[5] = [];
  stack[0][stack[4]] = stack[5];
  stack[4] = "capacity";
  stack[0][stack[4]] = stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "load";
// function info
// original filename: adventure_long.nut
// entry point name: load
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : total
//   stack[3] : @INDEX@
//   stack[4] : i
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = 0;
  stack[2] = stack[0]["contents"];
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label3:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label5;
  } else {
    goto label8;
  }
  // POST_FOREACH
label5:
  stack[6] = stack[4]["weight"];
  stack[1] = (stack[1] + stack[6]);
  goto label3;
label8:
  return stack[1];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "put";
// function info
// original filename: adventure_long.nut
// entry point name: put
// parameterList:
//   this
//   item
// localVarInfoList:
//   stack[0] : this
//   stack[1] : item
// generator: false
// variable param count: 0
stack[5] = function (item) {
  stack[3] = stack[0];
  stack[2] = stack[3]["load"];
  stack[2] = stack[2](stack[3]);
  stack[3] = stack[1]["weight"];
  stack[2] = (stack[2] + stack[3]);
  stack[3] = stack[0]["capacity"];
  if (!(stack[2] > stack[3])) {
    goto label10;
  }
  stack[2] = "too heavy: ";
  stack[3] = "name";
  stack[3] = stack[1][stack[3]];
  stack[2] = (stack[2] + stack[3]);
  throw(stack[2]);
label10:
  stack[2] = stack[0]["contents"];
  stack[3] = stack[2];
  stack[2] = stack[3]["append"];
  stack[4] = stack[1];
  stack[2](stack[3], stack[4]);
  stack[2] = stack[0]["contents"];
  stack[3] = stack[2];
  stack[2] = stack[3]["len"];
  stack[2] = stack[2](stack[3]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "take";
// function info
// original filename: adventure_long.nut
// entry point name: take
// parameterList:
//   this
//   name
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[3] : idx
//   stack[4] : i
// generator: false
// variable param count: 0
stack[5] = function (name) {
  stack[2] = stack[0]["contents"];
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label2:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label4;
  } else {
    goto label13;
  }
  // POST_FOREACH
label4:
  stack[6] = stack[4]["name"];
  stack[6] = (stack[6] == stack[1]);
  if (!stack[6]) {
    goto label12;
  }
  stack[6] = stack[0]["contents"];
  stack[7] = stack[6];
  stack[6] = stack[7]["remove"];
  stack[8] = stack[3];
  stack[6](stack[7], stack[8]);
  return stack[4];
label12:
  goto label2;
label13:
  stack[2] = null;
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Room";
stack[3] = class {};
stack[4] = "id";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "title";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "text";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "exits";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "items";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "visited";
stack[5] = false;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "locked";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
// function info
// original filename: adventure_long.nut
// entry point name: constructor
// parameterList:
//   this
//   id
//   title
//   text
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : title
//   stack[3] : text
// generator: false
// variable param count: 0
stack[5] = function (id, title, text) {
  stack[4] = "id";
  stack[0][stack[4]] = stack[1];
  stack[4] = "title";
  stack[0][stack[4]] = stack[2];
  stack[4] = "text";
  stack[0][stack[4]] = stack[3];
  stack[4] = "exits";
  stack[5] = {};
  stack[0][stack[4]] = stack[5];
  stack[4] = "items";
  stack[5] = [];
  stack[0][stack[4]] = stack[5];
  stack[4] = "locked";
  stack[5] = {};
  stack[0][stack[4]] = stack[5];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "connect";
stack[5] = null;
// function info
// original filename: adventure_long.nut
// entry point name: connect
// parameterList:
//   this
//   dir
//   other
//   key
// localVarInfoList:
//   stack[0] : this
//   stack[1] : dir
//   stack[2] : other
//   stack[3] : key
// generator: false
// variable param count: 0
stack[5] = function (dir, other, key = stack[5]) {
  stack[4] = stack[0]["exits"];
  stack[4].newSlot(stack[1], stack[2]);
  stack[4] = null;
  stack[4] = (stack[3] != stack[4]);
  if (!stack[4]) {
    goto label7;
  }
  stack[4] = stack[0]["locked"];
  stack[4].newSlot(stack[1], stack[3]);
label7:
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "describe";
stack[5] = false;
// function info
// original filename: adventure_long.nut
// entry point name: describe
// parameterList:
//   this
//   verbose
// localVarInfoList:
//   stack[0] : this
//   stack[1] : verbose
//   stack[2] : s
//   stack[4] : i
//   stack[5] : it
// generator: false
// variable param count: 0
stack[5] = function (verbose = stack[5]) {
  stack[2] = stack[0]["title"];
  stack[3] = "\n";
  stack[2] = (stack[2] + stack[3]);
  stack[3] = stack[0]["visited"];
  stack[3] = !stack[3];
  if (stack[3]) {
    stack[3] = stack[3];
    goto label7;
  }
  stack[3] = stack[1];
label7:
  if (!stack[3]) {
    goto label12;
  }
  stack[3] = stack[0]["text"];
  stack[4] = "\n";
  stack[3] = (stack[3] + stack[4]);
  stack[2] = (stack[2] + stack[3]);
label12:
  stack[3] = stack[0]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 0;
  if (!(stack[3] > stack[4])) {
    goto label34;
  }
  stack[3] = "You see:";
  stack[2] = (stack[2] + stack[3]);
  stack[3] = stack[0]["items"];
  stack[4] = null;
  stack[5] = null;
  stack[6] = null;
label21:
  if (stack[4], stack[5], stack[6] = next(stack[3], stack[6])) {
    goto label23;
  } else {
    goto label32;
  }
  // POST_FOREACH
label23:
  stack[7] = 0;
  if (!(stack[4] > stack[7])) {
    goto label27;
  }
  stack[7] = ", ";
  goto label28;
label27:
  stack[7] = " ";
label28:
  stack[8] = stack[5]["name"];
  stack[7] = (stack[7] + stack[8]);
  stack[2] = (stack[2] + stack[7]);
  goto label21;
label32:
  stack[3] = ".\n";
  stack[2] = (stack[2] + stack[3]);
label34:
  stack[3] = "visited";
  stack[4] = true;
  stack[0][stack[3]] = stack[4];
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "Player";
stack[3] = class {};
stack[4] = "room";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "bag";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "score";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "turns";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "health";
stack[5] = 10;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
// function info
// original filename: adventure_long.nut
// entry point name: constructor
// parameterList:
//   this
//   start
// localVarInfoList:
//   stack[0] : this
//   stack[1] : start
// generator: false
// variable param count: 0
stack[5] = function (start) {
  stack[2] = "room";
  stack[0][stack[2]] = stack[1];
  stack[2] = "bag";
  stack[3] = "Container";
  stack[4] = stack[0];
  stack[3] = stack[4][stack[3]];
  stack[5] = "bag";
  stack[6] = 1;
  stack[7] = 15;
  stack[3] = stack[3](stack[4], stack[5], stack[6], stack[7]);
  stack[0][stack[2]] = stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "move";
// function info
// original filename: adventure_long.nut
// entry point name: move
// parameterList:
//   this
//   dir
//   world
// localVarInfoList:
//   stack[0] : this
//   stack[1] : dir
//   stack[2] : world
//   stack[3] : key
//   stack[4] : found
//   stack[6] : @INDEX@
//   stack[7] : i
// generator: false
// variable param count: 0
stack[5] = function (dir, world) {
  stack[3] = stack[0]["room"];
  stack[3] = stack[3]["exits"];
  stack[3] = (stack[1] in stack[3]);
  stack[3] = !stack[3];
  if (!stack[3]) {
    goto label7;
  }
  stack[3] = "You can't go that way.";
  return stack[3];
label7:
  stack[3] = stack[0]["room"];
  stack[3] = stack[3]["locked"];
  stack[3] = (stack[1] in stack[3]);
  if (!stack[3]) {
    goto label32;
  }
  stack[3] = stack[0]["room"];
  stack[3] = stack[3]["locked"];
  stack[3] = stack[3][stack[1]];
  stack[4] = false;
  stack[5] = stack[0]["bag"];
  stack[5] = stack[5]["contents"];
  stack[6] = null;
  stack[7] = null;
  stack[8] = null;
label18:
  if (stack[6], stack[7], stack[8] = next(stack[5], stack[8])) {
    goto label20;
  } else {
    goto label25;
  }
  // POST_FOREACH
label20:
  stack[9] = stack[7]["name"];
  stack[9] = (stack[9] == stack[3]);
  if (!stack[9]) {
    goto label24;
  }
  stack[4] = true;
label24:
  goto label18;
label25:
  stack[5] = !stack[4];
  if (!stack[5]) {
    goto label29;
  }
  stack[5] = "It's locked.";
  return stack[5];
label29:
  stack[5] = stack[0]["room"];
  stack[5] = stack[5]["locked"];
  stack[5].delete(stack[1]);
label32:
  stack[3] = "room";
  stack[4] = "room";
  stack[4] = stack[0][stack[4]];
  stack[4] = stack[4]["exits"];
  stack[4] = stack[4][stack[1]];
  stack[4] = stack[2][stack[4]];
  stack[0][stack[3]] = stack[4];
  stack[3] = "turns";
  stack[3] = (stack[0][stack[3]]++);
  stack[3] = stack[0]["room"];
  stack[4] = stack[3];
  stack[3] = stack[4]["describe"];
  stack[3] = stack[3](stack[4]);
  return stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "pick";
// function info
// original filename: adventure_long.nut
// entry point name: pick
// parameterList:
//   this
//   name
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[3] : idx
//   stack[4] : it
//   stack[6] : e
// generator: false
// variable param count: 0
stack[5] = function (name) {
  stack[2] = stack[0]["room"];
  stack[2] = stack[2]["items"];
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label3:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label5;
  } else {
    goto label30;
  }
  // POST_FOREACH
label5:
  stack[6] = stack[4]["name"];
  stack[6] = (stack[6] == stack[1]);
  if (!stack[6]) {
    goto label29;
  }
  pushStoreExceptionStackIndex(6);
  pushExceptionCatchLabel(label26);
  stack[6] = stack[0]["bag"];
  stack[7] = stack[6];
  stack[6] = stack[7]["put"];
  stack[8] = stack[4];
  stack[6](stack[7], stack[8]);
  stack[6] = stack[0]["room"];
  stack[6] = stack[6]["items"];
  stack[7] = stack[6];
  stack[6] = stack[7]["remove"];
  stack[8] = stack[3];
  stack[6](stack[7], stack[8]);
  stack[6] = "score";
  stack[7] = "value";
  stack[7] = stack[4][stack[7]];
  stack[6] = (stack[0][stack[6]] = (stack[0][stack[6]] + stack[7]));
  stack[6] = "Taken.";
  popException;
  return stack[6];
  popException;
  goto label29;
label26:
  stack[7] = "You can't carry that: ";
  stack[7] = (stack[7] + stack[6]);
  return stack[7];
label29:
  goto label3;
label30:
  stack[2] = "No ";
  stack[2] = (stack[2] + stack[1]);
  stack[3] = " here.";
  stack[2] = (stack[2] + stack[3]);
  return stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "drop";
// function info
// original filename: adventure_long.nut
// entry point name: drop
// parameterList:
//   this
//   name
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : it
// generator: false
// variable param count: 0
stack[5] = function (name) {
  stack[2] = stack[0]["bag"];
  stack[3] = stack[2];
  stack[2] = stack[3]["take"];
  stack[4] = stack[1];
  stack[2] = stack[2](stack[3], stack[4]);
  stack[3] = null;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label9;
  }
  stack[3] = "You don't have that.";
  return stack[3];
label9:
  stack[3] = stack[0]["room"];
  stack[3] = stack[3]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[5] = stack[2];
  stack[3](stack[4], stack[5]);
  stack[3] = "score";
  stack[4] = "value";
  stack[4] = stack[2][stack[4]];
  stack[5] = 2;
  stack[4] = (stack[4] / stack[5]);
  stack[3] = (stack[0][stack[3]] = (stack[0][stack[3]] - stack[4]));
  stack[3] = "Dropped.";
  return stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "buildWorld";
// function info
// original filename: adventure_long.nut
// entry point name: buildWorld
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : w
//   stack[2] : defs
//   stack[3] : @INDEX@
//   stack[4] : d
//   stack[5] : @ITERATOR@
// generator: false
// variable param count: 0
stack[3] = function () {
  stack[1] = {};
  stack[2] = [];
  stack[3] = [];
  stack[3].append("hall");
  stack[3].append("Great Hall");
  stack[3].append("A vaulted hall with banners.");
  stack[2].append(stack[3]);
  stack[3] = [];
  stack[3].append("kitchen");
  stack[3].append("Kitchen");
  stack[3].append("Pots hang over a cold hearth.");
  stack[2].append(stack[3]);
  stack[3] = [];
  stack[3].append("cellar");
  stack[3].append("Cellar");
  stack[3].append("Damp stone and old barrels.");
  stack[2].append(stack[3]);
  stack[3] = [];
  stack[3].append("tower");
  stack[3].append("Tower Top");
  stack[3].append("Wind howls around the parapet.");
  stack[2].append(stack[3]);
  stack[3] = [];
  stack[3].append("garden");
  stack[3].append("Garden");
  stack[3].append("Overgrown roses and a dry fountain.");
  stack[2].append(stack[3]);
  stack[3] = [];
  stack[3].append("vault");
  stack[3].append("Vault");
  stack[3].append("Gold glints in the dark.");
  stack[2].append(stack[3]);
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label33:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label35;
  } else {
    goto label47;
  }
  // POST_FOREACH
label35:
  stack[6] = 0;
  stack[6] = stack[4][stack[6]];
  stack[8] = stack[0];
  stack[7] = stack[8]["Room"];
  stack[9] = 0;
  stack[9] = stack[4][stack[9]];
  stack[10] = 1;
  stack[10] = stack[4][stack[10]];
  stack[11] = 2;
  stack[11] = stack[4][stack[11]];
  stack[7] = stack[7](stack[8], stack[9], stack[10], stack[11]);
  stack[1].newSlot(stack[6], stack[7]);
  goto label33;
label47:
  stack[3] = stack[1]["hall"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 0;
  stack[6] = "kitchen";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["kitchen"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 1;
  stack[6] = "hall";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["kitchen"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 5;
  stack[6] = "cellar";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["cellar"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 4;
  stack[6] = "kitchen";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["hall"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 4;
  stack[6] = "tower";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["tower"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 5;
  stack[6] = "hall";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["hall"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 2;
  stack[6] = "garden";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["garden"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 3;
  stack[6] = "hall";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["cellar"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 2;
  stack[6] = "vault";
  stack[7] = "iron key";
  stack[3](stack[4], stack[5], stack[6], stack[7]);
  stack[3] = stack[1]["vault"];
  stack[4] = stack[3];
  stack[3] = stack[4]["connect"];
  stack[5] = 3;
  stack[6] = "cellar";
  stack[3](stack[4], stack[5], stack[6]);
  stack[3] = stack[1]["kitchen"];
  stack[3] = stack[3]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[6] = stack[0];
  stack[5] = stack[6]["Item"];
  stack[7] = "knife";
  stack[8] = 1;
  stack[9] = 5;
  stack[10] = [];
  stack[10].append("sharp");
  stack[10].append("weapon");
  stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
  stack[3](stack[4], stack[5]);
  stack[3] = stack[1]["cellar"];
  stack[3] = stack[3]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[6] = stack[0];
  stack[5] = stack[6]["Item"];
  stack[7] = "lamp";
  stack[8] = 2;
  stack[9] = 10;
  stack[10] = [];
  stack[10].append("light");
  stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
  stack[3](stack[4], stack[5]);
  stack[3] = stack[1]["tower"];
  stack[3] = stack[3]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[6] = stack[0];
  stack[5] = stack[6]["Item"];
  stack[7] = "iron key";
  stack[8] = 1;
  stack[9] = 0;
  stack[10] = [];
  stack[10].append("key");
  stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
  stack[3](stack[4], stack[5]);
  stack[3] = stack[1]["garden"];
  stack[3] = stack[3]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[6] = stack[0];
  stack[5] = stack[6]["Item"];
  stack[7] = "rose";
  stack[8] = 0;
  stack[9] = 1;
  stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9]);
  stack[3](stack[4], stack[5]);
  stack[3] = stack[1]["vault"];
  stack[3] = stack[3]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[6] = stack[0];
  stack[5] = stack[6]["Item"];
  stack[7] = "crown";
  stack[8] = 3;
  stack[9] = 100;
  stack[10] = [];
  stack[10].append("treasure");
  stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
  stack[3](stack[4], stack[5]);
  stack[3] = stack[1]["vault"];
  stack[3] = stack[3]["items"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[6] = stack[0];
  stack[5] = stack[6]["Item"];
  stack[7] = "coins";
  stack[8] = 4;
  stack[9] = 50;
  stack[10] = [];
  stack[10].append("treasure");
  stack[5] = stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
  stack[3](stack[4], stack[5]);
  return stack[1];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = {};
stack[3] = "n";
stack[4] = 0;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "north";
stack[4] = 0;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "s";
stack[4] = 1;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "south";
stack[4] = 1;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "e";
stack[4] = 2;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "east";
stack[4] = 2;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "w";
stack[4] = 3;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "west";
stack[4] = 3;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "u";
stack[4] = 4;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "up";
stack[4] = 4;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "d";
stack[4] = 5;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "down";
stack[4] = 5;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "parse";
// function info
// original filename: adventure_long.nut
// entry point name: parse
// parameterList:
//   this
//   line
// localVarInfoList:
//   stack[0] : this
//   stack[1] : line
//   stack[2] : parts
//   stack[3] : verb
//   stack[4] : rest
//   stack[5] : i
// generator: false
// variable param count: 0
stack[4] = function (line) {
  stack[3] = stack[0];
  stack[2] = stack[3]["split"];
  stack[4] = stack[1];
  stack[5] = " ";
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  stack[4] = stack[2];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 0;
  stack[3] = (stack[3] == stack[4]);
  if (!stack[3]) {
    goto label11;
  }
  stack[3] = null;
  return stack[3];
label11:
  stack[3] = 0;
  stack[3] = stack[2][stack[3]];
  stack[4] = stack[3];
  stack[3] = stack[4]["tolower"];
  stack[3] = stack[3](stack[4]);
  stack[4] = "";
  stack[5] = 1;
label17:
  stack[7] = stack[2];
  stack[6] = stack[7]["len"];
  stack[6] = stack[6](stack[7]);
  if (!(stack[5] < stack[6])) {
    goto label30;
  }
  stack[6] = 1;
  if (!(stack[5] > stack[6])) {
    goto label24;
  }
  stack[6] = " ";
  goto label25;
label24:
  stack[6] = "";
label25:
  stack[7] = stack[2][stack[5]];
  stack[6] = (stack[6] + stack[7]);
  stack[4] = (stack[4] + stack[6]);
  stack[6] = (stack[5]++);
  goto label17;
label30:
  stack[5] = {};
  stack[6] = "verb";
  stack[5].newSlot(stack[6], stack[3]);
  stack[6] = "object";
  stack[5].newSlot(stack[6], stack[4]);
  return stack[5];
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[3] = "execute";
// function info
// original filename: adventure_long.nut
// entry point name: execute
// parameterList:
//   this
//   cmd
//   player
//   world
// localVarInfoList:
//   stack[0] : this
//   stack[1] : cmd
//   stack[2] : player
//   stack[3] : world
//   stack[5] : s
//   stack[7] : @INDEX@
//   stack[8] : it
// generator: false
// variable param count: 0
stack[4] = function (cmd, player, world) {
  stack[4] = null;
  stack[4] = (stack[1] == stack[4]);
  if (!stack[4]) {
    goto label5;
  }
  stack[4] = "Say something.";
  return stack[4];
label5:
  stack[4] = stack[1]["verb"];
  stack[5] = (stack[4] == "go");
  if (!stack[5]) {
    goto label22;
  }
  stack[5] = stack[1]["object"];
  stack[6] = getOuter("words");
  stack[5] = (stack[5] in stack[6]);
  if (!stack[5]) {
    goto label19;
  }
  stack[6] = stack[2];
  stack[5] = stack[6]["move"];
  stack[7] = getOuter("words");
  stack[8] = stack[1]["object"];
  stack[7] = stack[7][stack[8]];
  stack[8] = stack[3];
  stack[5] = stack[5](stack[6], stack[7], stack[8]);
  return stack[5];
label19:
  stack[5] = "Go where?";
  return stack[5];
  goto label24;
label22:
  stack[5] = (stack[4] == "take");
  if (!stack[5]) {
    goto label25;
  }
label24:
  goto label27;
label25:
  stack[5] = (stack[4] == "get");
  if (!stack[5]) {
    goto label32;
  }
label27:
  stack[6] = stack[2];
  stack[5] = stack[6]["pick"];
  stack[7] = stack[1]["object"];
  stack[5] = stack[5](stack[6], stack[7]);
  return stack[5];
  goto label34;
label32:
  stack[5] = (stack[4] == "drop");
  if (!stack[5]) {
    goto label39;
  }
label34:
  stack[6] = stack[2];
  stack[5] = stack[6]["drop"];
  stack[7] = stack[1]["object"];
  stack[5] = stack[5](stack[6], stack[7]);
  return stack[5];
  goto label41;
label39:
  stack[5] = (stack[4] == "look");
  if (!stack[5]) {
    goto label47;
  }
label41:
  stack[5] = stack[2]["room"];
  stack[6] = stack[5];
  stack[5] = stack[6]["describe"];
  stack[7] = true;
  stack[5] = stack[5](stack[6], stack[7]);
  return stack[5];
  goto label49;
label47:
  stack[5] = (stack[4] == "inventory");
  if (!stack[5]) {
    goto label50;
  }
label49:
  goto label52;
label50:
  stack[5] = (stack[4] == "i");
  if (!stack[5]) {
    goto label74;
  }
label52:
  stack[5] = "You carry:";
  stack[6] = stack[2]["bag"];
  stack[6] = stack[6]["contents"];
  stack[7] = stack[6];
  stack[6] = stack[7]["len"];
  stack[6] = stack[6](stack[7]);
  stack[7] = 0;
  stack[6] = (stack[6] == stack[7]);
  if (!stack[6]) {
    goto label63;
  }
  stack[6] = " nothing.";
  stack[6] = (stack[5] + stack[6]);
  return stack[6];
label63:
  stack[6] = stack[2]["bag"];
  stack[6] = stack[6]["contents"];
  stack[7] = null;
  stack[8] = null;
  stack[9] = null;
label66:
  if (stack[7], stack[8], stack[9] = next(stack[6], stack[9])) {
    goto label68;
  } else {
    goto label72;
  }
  // POST_FOREACH
label68:
  stack[10] = " ";
  stack[10] = (stack[10] + stack[8]);
  stack[5] = (stack[5] + stack[10]);
  goto label66;
label72:
  return stack[5];
  goto label76;
label74:
  stack[5] = (stack[4] == "score");
  if (!stack[5]) {
    goto label86;
  }
label76:
  stack[5] = "Score: ";
  stack[6] = "score";
  stack[6] = stack[2][stack[6]];
  stack[5] = (stack[5] + stack[6]);
  stack[6] = " in ";
  stack[5] = (stack[5] + stack[6]);
  stack[6] = stack[2]["turns"];
  stack[5] = (stack[5] + stack[6]);
  stack[6] = " turns.";
  stack[5] = (stack[5] + stack[6]);
  return stack[5];
label86:
  stack[5] = stack[1]["verb"];
  stack[6] = getOuter("words");
  stack[5] = (stack[5] in stack[6]);
  if (!stack[5]) {
    goto label97;
  }
  stack[6] = stack[2];
  stack[5] = stack[6]["move"];
  stack[7] = getOuter("words");
  stack[8] = stack[1]["verb"];
  stack[7] = stack[7][stack[8]];
  stack[8] = stack[3];
  stack[5] = stack[5](stack[6], stack[7], stack[8]);
  return stack[5];
label97:
  stack[5] = "I don't understand ";
  stack[6] = "verb";
  stack[6] = stack[1][stack[6]];
  stack[5] = (stack[5] + stack[6]);
  stack[6] = ".";
  stack[5] = (stack[5] + stack[6]);
  return stack[5];
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[3] = "script";
// function info
// original filename: adventure_long.nut
// entry point name: script
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : moves
//   stack[2] : @INDEX@
//   stack[3] : m
//   stack[4] : @ITERATOR@
// generator: true
// variable param count: 0
stack[4] = function () {
  stack[1] = [];
  stack[1].append("look");
  stack[1].append("n");
  stack[1].append("take knife");
  stack[1].append("d");
  stack[1].append("take lamp");
  stack[1].append("u");
  stack[1].append("s");
  stack[1].append("u");
  stack[1].append("take iron key");
  stack[1].append("d");
  stack[1].append("n");
  stack[1].append("d");
  stack[1].append("e");
  stack[1].append("take crown");
  stack[1].append("take coins");
  stack[1].append("inventory");
  stack[1].append("drop rose");
  stack[1].append("w");
  stack[1].append("u");
  stack[1].append("s");
  stack[1].append("e");
  stack[1].append("take rose");
  stack[1].append("score");
  stack[2] = null;
  stack[3] = null;
  stack[4] = null;
label25:
  if (stack[2], stack[3], stack[4] = next(stack[1], stack[4])) {
    goto label27;
  } else {
    goto label29;
  }
  // POST_FOREACH
label27:
  stackSave(5);
  yield stack[3];
  goto label25;
label29:
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[4] = stack[0];
stack[3] = stack[4]["buildWorld"];
stack[3] = stack[3](stack[4]);
stack[5] = stack[0];
stack[4] = stack[5]["Player"];
stack[6] = stack[3]["hall"];
stack[4] = stack[4](stack[5], stack[6]);
stack[5] = [];
stack[7] = stack[0];
stack[6] = stack[7]["script"];
stack[6] = stack[6](stack[7]);
stack[7] = null;
stack[8] = null;
stack[9] = null;
label170:
if (stack[7], stack[8], stack[9] = next(stack[6], stack[9])) {
  goto label172;
} else {
  goto label190;
}
// POST_FOREACH
label172:
stack[10] = stack[4]["turns"];
stack[11] = 200;
if (!(stack[10] >= stack[11])) {
  goto label176;
}
goto label190;
label176:
stack[11] = stack[0];
stack[10] = stack[11]["execute"];
stack[13] = stack[0];
stack[12] = stack[13]["parse"];
stack[14] = stack[8];
stack[12] = stack[12](stack[13], stack[14]);
stack[13] = stack[4];
stack[14] = stack[3];
stack[10] = stack[10](stack[11], stack[12], stack[13], stack[14]);
stack[12] = stack[5];
stack[11] = stack[12]["append"];
stack[13] = "> ";
stack[13] = (stack[13] + stack[8]);
stack[14] = "\n";
stack[13] = (stack[13] + stack[14]);
stack[13] = (stack[13] + stack[10]);
stack[11](stack[12], stack[13]);
goto label170;
label190:
stack[6] = 0;
stack[7] = stack[4]["bag"];
stack[7] = stack[7]["contents"];
stack[8] = null;
stack[9] = null;
stack[10] = null;
label194:
if (stack[8], stack[9], stack[10] = next(stack[7], stack[10])) {
  goto label196;
} else {
  goto label203;
}
// POST_FOREACH
label196:
stack[12] = stack[9];
stack[11] = stack[12]["has"];
stack[13] = "treasure";
stack[11] = stack[11](stack[12], stack[13]);
if (!stack[11]) {
  goto label202;
}
stack[11] = stack[9]["value"];
stack[6] = (stack[6] + stack[11]);
label202:
goto label194;
label203:
stack[7] = 150;
if (!(stack[6] >= stack[7])) {
  goto label207;
}
stack[7] = "master";
goto label213;
label207:
stack[8] = 100;
if (!(stack[6] >= stack[8])) {
  goto label211;
}
stack[8] = "adept";
goto label212;
label211:
stack[8] = "novice";
label212:
stack[7] = stack[8];
label213:
stack[9] = stack[0];
stack[8] = stack[9]["print"];
stack[11] = stack[5];
stack[10] = stack[11]["len"];
stack[10] = stack[10](stack[11]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[10] = (stack[10] + stack[7]);
stack[11] = " ";
stack[10] = (stack[10] + stack[11]);
stack[11] = stack[4]["score"];
stack[10] = (stack[10] + stack[11]);
stack[8](stack[9], stack[10]);
return;
