// original filename: inventory_system.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : bus
//   stack[3] : goldSpent
//   stack[4] : itemsCrafted
//   stack[5] : recipes
//   stack[6] : hero
//   stack[7] : smith
//   stack[8] : failures
//   stack[9] : purchases
//   stack[10] : made
//   stack[11] : gear
//   stack[12] : valuable
//   stack[13] : light
//   stack[14] : saved
//   stack[15] : restored
//   stack[16] : report
//   stack[18] : @INDEX@
//   stack[19] : s
//   stack[13] : @INDEX@
//   stack[14] : s
//   stack[10] : @INDEX@
//   stack[11] : p
//   stack[12] : @ITERATOR@
//   stack[13] : e
//   stack[9] : @INDEX@
//   stack[10] : id
// generator: false
// variable param count: 1
stack[2] = getroottable();
stack[3] = "ItemDatabase";
stack[4] = {};
stack[2].newSlot(stack[3], stack[4]);
stack[2] = getroottable();
stack[3] = "EventLog";
stack[4] = [];
stack[2].newSlot(stack[3], stack[4]);
stack[2] = "EventBus";
stack[3] = class {};
stack[4] = "listeners";
stack[5] = null;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "fired";
stack[5] = 0;
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "constructor";
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[5] = function () {
  stack[1] = "listeners";
  stack[2] = {};
  stack[0][stack[1]] = stack[2];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "on";
// function info
// original filename: inventory_system.nut
// entry point name: on
// parameterList:
//   this
//   name
//   callback
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : callback
// generator: false
// variable param count: 0
stack[5] = function (name, callback) {
  stack[3] = stack[0]["listeners"];
  stack[3] = (stack[1] in stack[3]);
  stack[3] = !stack[3];
  if (!stack[3]) {
    goto label7;
  }
  stack[3] = stack[0]["listeners"];
  stack[4] = [];
  stack[3].newSlot(stack[1], stack[4]);
label7:
  stack[3] = stack[0]["listeners"];
  stack[3] = stack[3][stack[1]];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[5] = stack[2];
  stack[3](stack[4], stack[5]);
  stack[3] = stack[0]["listeners"];
  stack[3] = stack[3][stack[1]];
  stack[4] = stack[3];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  return stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "off";
// function info
// original filename: inventory_system.nut
// entry point name: off
// parameterList:
//   this
//   name
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
// generator: false
// variable param count: 0
stack[5] = function (name) {
  stack[2] = stack[0]["listeners"];
  stack[2] = (stack[1] in stack[2]);
  if (!stack[2]) {
    goto label5;
  }
  stack[2] = stack[0]["listeners"];
  stack[2].delete(stack[1]);
label5:
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[4] = "emit";
// function info
// original filename: inventory_system.nut
// entry point name: emit
// parameterList:
//   this
//   name
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : vargv
//   stack[3] : handled
//   stack[5] : @INDEX@
//   stack[6] : cb
//   stack[8] : args
//   stack[9] : @INDEX@
//   stack[10] : a
//   stack[11] : @ITERATOR@
// generator: false
// variable param count: 1
stack[5] = function (name, vargv) {
  stack[3] = "fired";
  stack[3] = (stack[0][stack[3]]++);
  stack[3] = stack[0]["listeners"];
  stack[3] = (stack[1] in stack[3]);
  stack[3] = !stack[3];
  if (!stack[3]) {
    goto label8;
  }
  stack[3] = 0;
  return stack[3];
label8:
  stack[3] = 0;
  stack[4] = stack[0]["listeners"];
  stack[4] = stack[4][stack[1]];
  stack[5] = null;
  stack[6] = null;
  stack[7] = null;
label12:
  if (stack[5], stack[6], stack[7] = next(stack[4], stack[7])) {
    goto label14;
  } else {
    goto label28;
  }
  // POST_FOREACH
label14:
  stack[8] = [];
  stack[8].append(stack[0]);
  stack[9] = null;
  stack[10] = null;
  stack[11] = null;
label17:
  if (stack[9], stack[10], stack[11] = next(stack[2], stack[11])) {
    goto label19;
  } else {
    goto label23;
  }
  // POST_FOREACH
label19:
  stack[13] = stack[8];
  stack[12] = stack[13]["append"];
  stack[14] = stack[10];
  stack[12](stack[13], stack[14]);
  goto label17;
label23:
  stack[10] = stack[6];
  stack[9] = stack[10]["acall"];
  stack[11] = stack[8];
  stack[9](stack[10], stack[11]);
  stack[9] = (stack[3]++);
  goto label12;
label28:
  return stack[3];
  return;
}
stack[3].newSlotA(stack[4], stack[5]);
stack[3][stack[4]].setStatic(false);
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["EventBus"];
stack[2] = stack[2](stack[3]);
stack[3] = 0;
stack[4] = 0;
stack[6] = stack[2];
stack[5] = stack[6]["on"];
stack[7] = "buy";
// function info
// original filename: inventory_system.nut
// parameterList:
//   this
//   price
//   name
// localVarInfoList:
//   stack[0] : this
//   stack[1] : price
//   stack[2] : name
// generator: false
// variable param count: 0
stack[8] = function (price, name) {
  stack[3] = getOuter("goldSpent");
  stack[3] = (stack[3] + stack[1]);
  setOuter("goldSpent", stack[3]);
  stack[3] = getroottable();
  stack[3] = stack[3]["EventLog"];
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[5] = "bought ";
  stack[5] = (stack[5] + stack[2]);
  stack[3](stack[4], stack[5]);
  return;
}
stack[5](stack[6], stack[7], stack[8]);
stack[6] = stack[2];
stack[5] = stack[6]["on"];
stack[7] = "craft";
// function info
// original filename: inventory_system.nut
// parameterList:
//   this
//   name
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
// generator: false
// variable param count: 0
stack[8] = function (name) {
  stack[3] = getOuter("itemsCrafted");
  stack[2] = (stack[3]++);
  setOuter("itemsCrafted", stack[3]);
  stack[2] = getroottable();
  stack[2] = stack[2]["EventLog"];
  stack[3] = stack[2];
  stack[2] = stack[3]["append"];
  stack[4] = "crafted ";
  stack[4] = (stack[4] + stack[1]);
  stack[2](stack[3], stack[4]);
  return;
}
stack[5](stack[6], stack[7], stack[8]);
stack[6] = stack[2];
stack[5] = stack[6]["on"];
stack[7] = "warn";
// function info
// original filename: inventory_system.nut
// parameterList:
//   this
//   msg
// localVarInfoList:
//   stack[0] : this
//   stack[1] : msg
// generator: false
// variable param count: 0
stack[8] = function (msg) {
  stack[2] = getroottable();
  stack[2] = stack[2]["EventLog"];
  stack[3] = stack[2];
  stack[2] = stack[3]["append"];
  stack[4] = "warning: ";
  stack[4] = (stack[4] + stack[1]);
  stack[2] = stack[2](stack[3], stack[4]);
  return stack[2];
  return;
}
stack[5](stack[6], stack[7], stack[8]);
stack[5] = "ItemDef";
stack[6] = {};
stack[7] = "serializable";
stack[8] = true;
stack[6].newSlot(stack[7], stack[8]);
stack[7] = "table";
stack[8] = "items";
stack[6].newSlot(stack[7], stack[8]);
stack[6] = class {};
stack[7] = "id";
stack[8] = null;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "name";
stack[8] = null;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "weight";
stack[8] = 0.000000;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "price";
stack[8] = 0;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "rarity";
stack[8] = 0;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "slot";
stack[8] = 0;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "stackable";
stack[8] = true;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "stats";
stack[8] = null;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "registry";
stack[8] = [];
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(true);
stack[7] = "constructor";
stack[8] = 0;
stack[9] = 0;
stack[10] = null;
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
//   id
//   name
//   weight
//   price
//   rarity
//   slot
//   stats
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : name
//   stack[3] : weight
//   stack[4] : price
//   stack[5] : rarity
//   stack[6] : slot
//   stack[7] : stats
// generator: false
// variable param count: 0
stack[8] = function (id, name, weight, price, rarity = stack[8], slot = stack[9], stats = stack[10]) {
  stack[8] = "id";
  stack[0][stack[8]] = stack[1];
  stack[8] = "name";
  stack[0][stack[8]] = stack[2];
  stack[8] = "weight";
  stack[0][stack[8]] = stack[3];
  stack[8] = "price";
  stack[0][stack[8]] = stack[4];
  stack[8] = "rarity";
  stack[0][stack[8]] = stack[5];
  stack[8] = "slot";
  stack[0][stack[8]] = stack[6];
  stack[8] = "stackable";
  stack[9] = 0;
  stack[9] = (stack[6] == stack[9]);
  stack[0][stack[8]] = stack[9];
  stack[8] = "stats";
  stack[9] = null;
  stack[9] = (stack[7] != stack[9]);
  if (!stack[9]) {
    goto label22;
  }
  stack[9] = stack[7];
  goto label24;
label22:
  stack[10] = {};
  stack[9] = stack[10];
label24:
  stack[0][stack[8]] = stack[9];
  stack[8] = stack[0]["ItemDef"];
  stack[8] = stack[8]["registry"];
  stack[9] = stack[8];
  stack[8] = stack[9]["append"];
  stack[10] = stack[1];
  stack[8](stack[9], stack[10]);
  stack[8] = getroottable();
  stack[8] = stack[8]["ItemDatabase"];
  stack[8].newSlot(stack[1], stack[0]);
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "rarityName";
// function info
// original filename: inventory_system.nut
// entry point name: rarityName
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = stack[0]["rarity"];
  stack[2] = 0;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label7;
  }
  stack[2] = "common";
  return stack[2];
  goto label10;
label7:
  stack[2] = 1;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label13;
  }
label10:
  stack[2] = "uncommon";
  return stack[2];
  goto label16;
label13:
  stack[2] = 2;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label19;
  }
label16:
  stack[2] = "rare";
  return stack[2];
  goto label22;
label19:
  stack[2] = 3;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label25;
  }
label22:
  stack[2] = "epic";
  return stack[2];
  goto label28;
label25:
  stack[2] = 4;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label30;
  }
label28:
  stack[2] = "legendary";
  return stack[2];
label30:
  stack[2] = "unknown";
  return stack[2];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "sellPrice";
// function info
// original filename: inventory_system.nut
// entry point name: sellPrice
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : p
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = stack[0]["price"];
  stack[2] = 0.400000;
  stack[1] = (stack[1] * stack[2]);
  stack[2] = stack[1];
  stack[1] = stack[2]["tointeger"];
  stack[1] = stack[1](stack[2]);
  stack[2] = 1;
  if (!(stack[1] < stack[2])) {
    goto label9;
  }
  stack[2] = 1;
  goto label10;
label9:
  stack[2] = stack[1];
label10:
  return stack[2];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "describe";
// function info
// original filename: inventory_system.nut
// entry point name: describe
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[2] = stack[0];
  stack[1] = stack[2]["format"];
  stack[3] = "%s [%s] %.1fkg %dg";
  stack[4] = "name";
  stack[4] = stack[0][stack[4]];
  stack[6] = stack[0];
  stack[5] = stack[6]["rarityName"];
  stack[5] = stack[5](stack[6]);
  stack[6] = stack[0]["weight"];
  stack[7] = stack[0]["price"];
  stack[1] = stack[1](stack[2], stack[3], stack[4], stack[5], stack[6], stack[7]);
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "_tostring";
// function info
// original filename: inventory_system.nut
// entry point name: _tostring
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[2] = stack[0];
  stack[1] = stack[2]["describe"];
  stack[1] = stack[1](stack[2]);
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[0].newSlot(stack[5], stack[6]);
stack[5] = stack[0][stack[5]];
stack[5] = "WeaponDef";
stack[6] = "ItemDef";
stack[6] = stack[0][stack[6]];
stack[6] = class extends stack[6] {};
stack[7] = "damage";
stack[8] = 0;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "speed";
stack[8] = 1.000000;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "constructor";
stack[8] = 0;
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
//   id
//   name
//   weight
//   price
//   damage
//   speed
//   rarity
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : name
//   stack[3] : weight
//   stack[4] : price
//   stack[5] : damage
//   stack[6] : speed
//   stack[7] : rarity
// generator: false
// variable param count: 0
stack[8] = function (id, name, weight, price, damage, speed, rarity = stack[8]) {
  stack[8] = base;
  stack[8] = stack[8]["constructor"];
  stack[9] = stack[0];
  stack[10] = stack[1];
  stack[11] = stack[2];
  stack[12] = stack[3];
  stack[13] = stack[4];
  stack[14] = stack[7];
  stack[15] = 6;
  stack[16] = {};
  stack[17] = "damage";
  stack[16].newSlot(stack[17], stack[5]);
  stack[8](stack[9], stack[10], stack[11], stack[12], stack[13], stack[14], stack[15], stack[16]);
  stack[8] = "damage";
  stack[0][stack[8]] = stack[5];
  stack[8] = "speed";
  stack[0][stack[8]] = stack[6];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "dps";
// function info
// original filename: inventory_system.nut
// entry point name: dps
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = stack[0]["damage"];
  stack[2] = stack[0]["speed"];
  stack[1] = (stack[1] * stack[2]);
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "describe";
// function info
// original filename: inventory_system.nut
// entry point name: describe
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = base;
  stack[1] = stack[1]["describe"];
  stack[2] = stack[0];
  stack[1] = stack[1](stack[2]);
  stack[3] = stack[0];
  stack[2] = stack[3]["format"];
  stack[4] = " dps=%.2f";
  stack[5] = "dps";
  stack[6] = stack[0];
  stack[5] = stack[6][stack[5]];
  stack[5] = stack[5](stack[6]);
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  stack[1] = (stack[1] + stack[2]);
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[0].newSlot(stack[5], stack[6]);
stack[5] = stack[0][stack[5]];
stack[5] = "ArmorDef";
stack[6] = "ItemDef";
stack[6] = stack[0][stack[6]];
stack[6] = class extends stack[6] {};
stack[7] = "armor";
stack[8] = 0;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "constructor";
stack[8] = 0;
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
//   id
//   name
//   weight
//   price
//   slot
//   armor
//   rarity
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : name
//   stack[3] : weight
//   stack[4] : price
//   stack[5] : slot
//   stack[6] : armor
//   stack[7] : rarity
// generator: false
// variable param count: 0
stack[8] = function (id, name, weight, price, slot, armor, rarity = stack[8]) {
  stack[8] = base;
  stack[8] = stack[8]["constructor"];
  stack[9] = stack[0];
  stack[10] = stack[1];
  stack[11] = stack[2];
  stack[12] = stack[3];
  stack[13] = stack[4];
  stack[14] = stack[7];
  stack[15] = stack[5];
  stack[16] = {};
  stack[17] = "armor";
  stack[16].newSlot(stack[17], stack[6]);
  stack[8](stack[9], stack[10], stack[11], stack[12], stack[13], stack[14], stack[15], stack[16]);
  stack[8] = "armor";
  stack[0][stack[8]] = stack[6];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[0].newSlot(stack[5], stack[6]);
stack[5] = stack[0][stack[5]];
stack[6] = stack[0];
stack[5] = stack[6]["ItemDef"];
stack[7] = "herb";
stack[8] = "Healing Herb";
stack[9] = 0.100000;
stack[10] = 5;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
stack[6] = stack[0];
stack[5] = stack[6]["ItemDef"];
stack[7] = "ore";
stack[8] = "Iron Ore";
stack[9] = 2.000000;
stack[10] = 12;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
stack[6] = stack[0];
stack[5] = stack[6]["ItemDef"];
stack[7] = "ingot";
stack[8] = "Iron Ingot";
stack[9] = 1.500000;
stack[10] = 40;
stack[11] = 1;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11]);
stack[6] = stack[0];
stack[5] = stack[6]["ItemDef"];
stack[7] = "leather";
stack[8] = "Leather Strip";
stack[9] = 0.300000;
stack[10] = 8;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
stack[6] = stack[0];
stack[5] = stack[6]["ItemDef"];
stack[7] = "potion";
stack[8] = "Minor Potion";
stack[9] = 0.500000;
stack[10] = 25;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10]);
stack[6] = stack[0];
stack[5] = stack[6]["ItemDef"];
stack[7] = "gem";
stack[8] = "Star Gem";
stack[9] = 0.050000;
stack[10] = 900;
stack[11] = 3;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11]);
stack[6] = stack[0];
stack[5] = stack[6]["WeaponDef"];
stack[7] = "sword";
stack[8] = "Iron Sword";
stack[9] = 4.000000;
stack[10] = 150;
stack[11] = 12;
stack[12] = 1.100000;
stack[13] = 1;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11], stack[12], stack[13]);
stack[6] = stack[0];
stack[5] = stack[6]["WeaponDef"];
stack[7] = "dagger";
stack[8] = "Dagger";
stack[9] = 1.000000;
stack[10] = 60;
stack[11] = 6;
stack[12] = 1.800000;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11], stack[12]);
stack[6] = stack[0];
stack[5] = stack[6]["WeaponDef"];
stack[7] = "axe";
stack[8] = "Great Axe";
stack[9] = 7.500000;
stack[10] = 320;
stack[11] = 25;
stack[12] = 0.700000;
stack[13] = 2;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11], stack[12], stack[13]);
stack[6] = stack[0];
stack[5] = stack[6]["ArmorDef"];
stack[7] = "helm";
stack[8] = "Iron Helm";
stack[9] = 3.000000;
stack[10] = 110;
stack[11] = 1;
stack[12] = 4;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11], stack[12]);
stack[6] = stack[0];
stack[5] = stack[6]["ArmorDef"];
stack[7] = "boots";
stack[8] = "Leather Boots";
stack[9] = 1.200000;
stack[10] = 45;
stack[11] = 5;
stack[12] = 2;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11], stack[12]);
stack[6] = stack[0];
stack[5] = stack[6]["ArmorDef"];
stack[7] = "plate";
stack[8] = "Dragon Plate";
stack[9] = 18.000000;
stack[10] = 5000;
stack[11] = 2;
stack[12] = 30;
stack[13] = 4;
stack[5](stack[6], stack[7], stack[8], stack[9], stack[10], stack[11], stack[12], stack[13]);
stack[5] = "Stack";
stack[6] = class {};
stack[7] = "def";
stack[8] = null;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "count";
stack[8] = 0;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "constructor";
stack[8] = 1;
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
//   def
//   count
// localVarInfoList:
//   stack[0] : this
//   stack[1] : def
//   stack[2] : count
// generator: false
// variable param count: 0
stack[8] = function (def, count = stack[8]) {
  stack[3] = "def";
  stack[0][stack[3]] = stack[1];
  stack[3] = "count";
  stack[0][stack[3]] = stack[2];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "weight";
// function info
// original filename: inventory_system.nut
// entry point name: weight
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = stack[0]["def"];
  stack[1] = stack[1]["weight"];
  stack[2] = stack[0]["count"];
  stack[1] = (stack[1] * stack[2]);
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "value";
// function info
// original filename: inventory_system.nut
// entry point name: value
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = stack[0]["def"];
  stack[1] = stack[1]["price"];
  stack[2] = stack[0]["count"];
  stack[1] = (stack[1] * stack[2]);
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "split";
// function info
// original filename: inventory_system.nut
// entry point name: split
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[8] = function (n) {
  stack[2] = 0;
  stack[2] = (stack[1] <= stack[2]);
  if (stack[2]) {
    stack[2] = stack[2];
    goto label6;
  }
  stack[3] = stack[0]["count"];
  stack[3] = (stack[1] >= stack[3]);
  stack[2] = stack[3];
label6:
  if (!stack[2]) {
    goto label14;
  }
  stack[2] = "cannot split ";
  stack[2] = (stack[2] + stack[1]);
  stack[3] = " from ";
  stack[2] = (stack[2] + stack[3]);
  stack[3] = stack[0]["count"];
  stack[2] = (stack[2] + stack[3]);
  throw(stack[2]);
label14:
  stack[2] = "count";
  stack[2] = (stack[0][stack[2]] = (stack[0][stack[2]] - stack[1]));
  stack[3] = stack[0];
  stack[2] = stack[3]["Stack"];
  stack[4] = stack[0]["def"];
  stack[5] = stack[1];
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  return stack[2];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "_cmp";
// function info
// original filename: inventory_system.nut
// entry point name: _cmp
// parameterList:
//   this
//   other
// localVarInfoList:
//   stack[0] : this
//   stack[1] : other
//   stack[2] : r
// generator: false
// variable param count: 0
stack[8] = function (other) {
  stack[2] = stack[1]["def"];
  stack[2] = stack[2]["rarity"];
  stack[3] = stack[0]["def"];
  stack[3] = stack[3]["rarity"];
  stack[2] = (stack[2] <=> stack[3]);
  stack[3] = 0;
  stack[3] = (stack[2] != stack[3]);
  if (!stack[3]) {
    goto label9;
  }
  return stack[2];
label9:
  stack[3] = stack[0]["def"];
  stack[3] = stack[3]["name"];
  stack[4] = stack[1]["def"];
  stack[4] = stack[4]["name"];
  stack[3] = (stack[3] <=> stack[4]);
  return stack[3];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[0].newSlot(stack[5], stack[6]);
stack[5] = stack[0][stack[5]];
stack[5] = "Bag";
stack[6] = class {};
stack[7] = "stacks";
stack[8] = null;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "limit";
stack[8] = 0.000000;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "gold";
stack[8] = 0;
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "owner";
stack[8] = "";
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "constructor";
stack[8] = 120.000000;
stack[9] = 100;
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
//   owner
//   limit
//   gold
// localVarInfoList:
//   stack[0] : this
//   stack[1] : owner
//   stack[2] : limit
//   stack[3] : gold
// generator: false
// variable param count: 0
stack[8] = function (owner, limit = stack[8], gold = stack[9]) {
  stack[4] = "owner";
  stack[0][stack[4]] = stack[1];
  stack[4] = "limit";
  stack[0][stack[4]] = stack[2];
  stack[4] = "gold";
  stack[0][stack[4]] = stack[3];
  stack[4] = "stacks";
  stack[5] = [];
  stack[0][stack[4]] = stack[5];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "totalWeight";
// function info
// original filename: inventory_system.nut
// entry point name: totalWeight
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : w
//   stack[3] : @INDEX@
//   stack[4] : s
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = 0.000000;
  stack[2] = stack[0]["stacks"];
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label3:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label5;
  } else {
    goto label9;
  }
  // POST_FOREACH
label5:
  stack[7] = stack[4];
  stack[6] = stack[7]["weight"];
  stack[6] = stack[6](stack[7]);
  stack[1] = (stack[1] + stack[6]);
  goto label3;
label9:
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "find";
// function info
// original filename: inventory_system.nut
// entry point name: find
// parameterList:
//   this
//   id
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[3] : i
//   stack[4] : s
// generator: false
// variable param count: 0
stack[8] = function (id) {
  stack[2] = stack[0]["stacks"];
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label2:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label4;
  } else {
    goto label15;
  }
  // POST_FOREACH
label4:
  stack[6] = stack[4]["def"];
  stack[6] = stack[6]["id"];
  stack[6] = (stack[6] == stack[1]);
  if (!stack[6]) {
    stack[6] = stack[6];
    goto label12;
  }
  stack[7] = stack[4]["count"];
  stack[8] = 99;
  stack[7] = (stack[7] < stack[8]);
  stack[6] = stack[7];
label12:
  if (!stack[6]) {
    goto label14;
  }
  return stack[3];
label14:
  goto label2;
label15:
  stack[2] = 4294967295;
  return stack[2];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "countOf";
// function info
// original filename: inventory_system.nut
// entry point name: countOf
// parameterList:
//   this
//   id
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : n
//   stack[4] : @INDEX@
//   stack[5] : s
// generator: false
// variable param count: 0
stack[8] = function (id) {
  stack[2] = 0;
  stack[3] = stack[0]["stacks"];
  stack[4] = null;
  stack[5] = null;
  stack[6] = null;
label3:
  if (stack[4], stack[5], stack[6] = next(stack[3], stack[6])) {
    goto label5;
  } else {
    goto label12;
  }
  // POST_FOREACH
label5:
  stack[7] = stack[5]["def"];
  stack[7] = stack[7]["id"];
  stack[7] = (stack[7] == stack[1]);
  if (!stack[7]) {
    goto label11;
  }
  stack[7] = stack[5]["count"];
  stack[2] = (stack[2] + stack[7]);
label11:
  goto label3;
label12:
  return stack[2];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "add";
stack[8] = 1;
// function info
// original filename: inventory_system.nut
// entry point name: add
// parameterList:
//   this
//   id
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : n
//   stack[3] : def
//   stack[4] : idx
//   stack[5] : room
//   stack[6] : take
//   stack[5] : take
// generator: false
// variable param count: 0
stack[8] = function (id, n = stack[8]) {
  stack[3] = getroottable();
  stack[3] = stack[3]["ItemDatabase"];
  stack[3] = (stack[1] in stack[3]);
  stack[3] = !stack[3];
  if (!stack[3]) {
    goto label8;
  }
  stack[3] = "unknown item ";
  stack[3] = (stack[3] + stack[1]);
  throw(stack[3]);
label8:
  stack[3] = getroottable();
  stack[3] = stack[3]["ItemDatabase"];
  stack[3] = stack[3][stack[1]];
  stack[5] = stack[0];
  stack[4] = stack[5]["totalWeight"];
  stack[4] = stack[4](stack[5]);
  stack[5] = stack[3]["weight"];
  stack[5] = (stack[5] * stack[2]);
  stack[4] = (stack[4] + stack[5]);
  stack[5] = stack[0]["limit"];
  if (!(stack[4] > stack[5])) {
    goto label32;
  }
  stack[4] = getOuter("bus");
  stack[5] = stack[4];
  stack[4] = stack[5]["emit"];
  stack[6] = "warn";
  stack[7] = "owner";
  stack[7] = stack[0][stack[7]];
  stack[8] = " cannot carry ";
  stack[7] = (stack[7] + stack[8]);
  stack[7] = (stack[7] + stack[2]);
  stack[8] = " x ";
  stack[7] = (stack[7] + stack[8]);
  stack[8] = stack[3]["name"];
  stack[7] = (stack[7] + stack[8]);
  stack[4](stack[5], stack[6], stack[7]);
  stack[4] = false;
  return stack[4];
label32:
  stack[4] = 0;
  if (!(stack[2] > stack[4])) {
    goto label77;
  }
  stack[4] = stack[3]["stackable"];
  if (!stack[4]) {
    goto label41;
  }
  stack[6] = stack[0];
  stack[5] = stack[6]["find"];
  stack[7] = stack[1];
  stack[5] = stack[5](stack[6], stack[7]);
  stack[4] = stack[5];
  goto label42;
label41:
  stack[4] = 4294967295;
label42:
  stack[5] = 0;
  if (!(stack[4] < stack[5])) {
    goto label62;
  }
  stack[5] = stack[3]["stackable"];
  if (!stack[5]) {
    goto label53;
  }
  stack[6] = 99;
  if (!(stack[2] > stack[6])) {
    goto label50;
  }
  stack[6] = 99;
  goto label51;
label50:
  stack[6] = stack[2];
label51:
  stack[5] = stack[6];
  goto label54;
label53:
  stack[5] = 1;
label54:
  stack[6] = stack[0]["stacks"];
  stack[7] = stack[6];
  stack[6] = stack[7]["append"];
  stack[9] = stack[0];
  stack[8] = stack[9]["Stack"];
  stack[10] = stack[3];
  stack[11] = stack[5];
  stack[8] = stack[8](stack[9], stack[10], stack[11]);
  stack[6](stack[7], stack[8]);
  stack[2] = (stack[2] - stack[5]);
  goto label76;
label62:
  stack[5] = 99;
  stack[6] = stack[0]["stacks"];
  stack[6] = stack[6][stack[4]];
  stack[6] = stack[6]["count"];
  stack[5] = (stack[5] - stack[6]);
  if (!(stack[2] < stack[5])) {
    goto label70;
  }
  stack[6] = stack[2];
  goto label71;
label70:
  stack[6] = stack[5];
label71:
  stack[7] = stack[0]["stacks"];
  stack[7] = stack[7][stack[4]];
  stack[8] = "count";
  stack[7] = (stack[7][stack[8]] = (stack[7][stack[8]] + stack[6]));
  stack[2] = (stack[2] - stack[6]);
label76:
  goto label32;
label77:
  stack[4] = true;
  return stack[4];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "remove";
stack[8] = 1;
// function info
// original filename: inventory_system.nut
// entry point name: remove
// parameterList:
//   this
//   id
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : n
//   stack[3] : i
//   stack[4] : s
// generator: false
// variable param count: 0
stack[8] = function (id, n = stack[8]) {
  stack[4] = stack[0];
  stack[3] = stack[4]["countOf"];
  stack[5] = stack[1];
  stack[3] = stack[3](stack[4], stack[5]);
  if (!(stack[3] < stack[2])) {
    goto label6;
  }
  stack[3] = false;
  return stack[3];
label6:
  stack[3] = stack[0]["stacks"];
  stack[4] = stack[3];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 1;
  stack[3] = (stack[3] - stack[4]);
label11:
  stack[4] = 0;
  stack[4] = (stack[3] >= stack[4]);
  if (!stack[4]) {
    stack[4] = stack[4];
    goto label17;
  }
  stack[5] = 0;
  stack[5] = (stack[2] > stack[5]);
  stack[4] = stack[5];
label17:
  if (!stack[4]) {
    goto label39;
  }
  stack[4] = stack[0]["stacks"];
  stack[4] = stack[4][stack[3]];
  stack[5] = stack[4]["def"];
  stack[5] = stack[5]["id"];
  stack[5] = (stack[5] != stack[1]);
  if (!stack[5]) {
    goto label25;
  }
  goto label37;
label25:
  stack[5] = stack[4]["count"];
  if (!(stack[5] > stack[2])) {
    goto label31;
  }
  stack[5] = "count";
  stack[5] = (stack[4][stack[5]] = (stack[4][stack[5]] - stack[2]));
  stack[2] = 0;
  goto label37;
label31:
  stack[5] = stack[4]["count"];
  stack[2] = (stack[2] - stack[5]);
  stack[5] = stack[0]["stacks"];
  stack[6] = stack[5];
  stack[5] = stack[6]["remove"];
  stack[7] = stack[3];
  stack[5](stack[6], stack[7]);
label37:
  stack[4] = (stack[3]--);
  goto label11;
label39:
  stack[3] = true;
  return stack[3];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "sorted";
// function info
// original filename: inventory_system.nut
// entry point name: sorted
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : copy
// generator: false
// variable param count: 0
stack[8] = function () {
  stack[1] = stack[0]["stacks"];
  stack[1] = clone(stack[1]);
  stack[3] = stack[1];
  stack[2] = stack[3]["sort"];
  stack[2](stack[3]);
  return stack[1];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "filter";
// function info
// original filename: inventory_system.nut
// entry point name: filter
// parameterList:
//   this
//   pred
// localVarInfoList:
//   stack[0] : this
//   stack[1] : pred
//   stack[2] : out
//   stack[4] : @INDEX@
//   stack[5] : s
// generator: false
// variable param count: 0
stack[8] = function (pred) {
  stack[2] = [];
  stack[3] = stack[0]["stacks"];
  stack[4] = null;
  stack[5] = null;
  stack[6] = null;
label3:
  if (stack[4], stack[5], stack[6] = next(stack[3], stack[6])) {
    goto label5;
  } else {
    goto label12;
  }
  // POST_FOREACH
label5:
  stack[7] = stack[0];
  stack[8] = stack[5];
  stack[7] = stack[1](stack[7], stack[8]);
  if (!stack[7]) {
    goto label11;
  }
  stack[8] = stack[2];
  stack[7] = stack[8]["append"];
  stack[9] = stack[5];
  stack[7](stack[8], stack[9]);
label11:
  goto label3;
label12:
  return stack[2];
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[7] = "each";
// function info
// original filename: inventory_system.nut
// entry point name: each
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[2] : @INDEX@
//   stack[3] : s
// generator: true
// variable param count: 0
stack[8] = function () {
  stack[1] = stack[0]["stacks"];
  stack[2] = null;
  stack[3] = null;
  stack[4] = null;
label2:
  if (stack[2], stack[3], stack[4] = next(stack[1], stack[4])) {
    goto label4;
  } else {
    goto label6;
  }
  // POST_FOREACH
label4:
  stackSave(5);
  yield stack[3];
  goto label2;
label6:
  return;
}
stack[6].newSlotA(stack[7], stack[8]);
stack[6][stack[7]].setStatic(false);
stack[0].newSlot(stack[5], stack[6]);
stack[5] = stack[0][stack[5]];
stack[5] = {};
stack[6] = "ingot";
stack[7] = {};
stack[8] = "needs";
stack[9] = {};
stack[10] = "ore";
stack[11] = 2;
stack[9].newSlot(stack[10], stack[11]);
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "gives";
stack[9] = 1;
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "skill";
stack[9] = 1;
stack[7].newSlot(stack[8], stack[9]);
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "sword";
stack[7] = {};
stack[8] = "needs";
stack[9] = {};
stack[10] = "ingot";
stack[11] = 3;
stack[9].newSlot(stack[10], stack[11]);
stack[10] = "leather";
stack[11] = 1;
stack[9].newSlot(stack[10], stack[11]);
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "gives";
stack[9] = 1;
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "skill";
stack[9] = 3;
stack[7].newSlot(stack[8], stack[9]);
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "helm";
stack[7] = {};
stack[8] = "needs";
stack[9] = {};
stack[10] = "ingot";
stack[11] = 2;
stack[9].newSlot(stack[10], stack[11]);
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "gives";
stack[9] = 1;
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "skill";
stack[9] = 2;
stack[7].newSlot(stack[8], stack[9]);
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "potion";
stack[7] = {};
stack[8] = "needs";
stack[9] = {};
stack[10] = "herb";
stack[11] = 3;
stack[9].newSlot(stack[10], stack[11]);
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "gives";
stack[9] = 2;
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "skill";
stack[9] = 1;
stack[7].newSlot(stack[8], stack[9]);
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "boots";
stack[7] = {};
stack[8] = "needs";
stack[9] = {};
stack[10] = "leather";
stack[11] = 4;
stack[9].newSlot(stack[10], stack[11]);
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "gives";
stack[9] = 1;
stack[7].newSlot(stack[8], stack[9]);
stack[8] = "skill";
stack[9] = 2;
stack[7].newSlot(stack[8], stack[9]);
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "canCraft";
// function info
// original filename: inventory_system.nut
// entry point name: canCraft
// parameterList:
//   this
//   bag
//   what
//   skill
// localVarInfoList:
//   stack[0] : this
//   stack[1] : bag
//   stack[2] : what
//   stack[3] : skill
//   stack[4] : r
//   stack[6] : id
//   stack[7] : n
// generator: false
// variable param count: 0
stack[7] = function (bag, what, skill) {
  stack[4] = getOuter("recipes");
  stack[4] = (stack[2] in stack[4]);
  stack[4] = !stack[4];
  if (!stack[4]) {
    goto label6;
  }
  stack[4] = false;
  return stack[4];
label6:
  stack[4] = getOuter("recipes");
  stack[4] = stack[4][stack[2]];
  stack[5] = stack[4]["skill"];
  if (!(stack[5] > stack[3])) {
    goto label12;
  }
  stack[5] = false;
  return stack[5];
label12:
  stack[5] = stack[4]["needs"];
  stack[6] = null;
  stack[7] = null;
  stack[8] = null;
label14:
  if (stack[6], stack[7], stack[8] = next(stack[5], stack[8])) {
    goto label16;
  } else {
    goto label23;
  }
  // POST_FOREACH
label16:
  stack[10] = stack[1];
  stack[9] = stack[10]["countOf"];
  stack[11] = stack[6];
  stack[9] = stack[9](stack[10], stack[11]);
  if (!(stack[9] < stack[7])) {
    goto label22;
  }
  stack[9] = false;
  return stack[9];
label22:
  goto label14;
label23:
  stack[5] = true;
  return stack[5];
  return;
}
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[6] = "craft";
stack[7] = 1;
// function info
// original filename: inventory_system.nut
// entry point name: craft
// parameterList:
//   this
//   bag
//   what
//   skill
//   times
// localVarInfoList:
//   stack[0] : this
//   stack[1] : bag
//   stack[2] : what
//   stack[3] : skill
//   stack[4] : times
//   stack[5] : made
//   stack[6] : t
//   stack[7] : r
//   stack[9] : id
//   stack[10] : n
//   stack[9] : id
//   stack[10] : n
// generator: false
// variable param count: 0
stack[7] = function (bag, what, skill, times = stack[7]) {
  stack[5] = 0;
  stack[6] = 0;
label2:
  if (!(stack[6] < stack[4])) {
    goto label44;
  }
  stack[8] = stack[0];
  stack[7] = stack[8]["canCraft"];
  stack[9] = stack[1];
  stack[10] = stack[2];
  stack[11] = stack[3];
  stack[7] = stack[7](stack[8], stack[9], stack[10], stack[11]);
  stack[7] = !stack[7];
  if (!stack[7]) {
    goto label10;
  }
  goto label44;
label10:
  stack[7] = getOuter("recipes");
  stack[7] = stack[7][stack[2]];
  stack[8] = stack[7]["needs"];
  stack[9] = null;
  stack[10] = null;
  stack[11] = null;
label14:
  if (stack[9], stack[10], stack[11] = next(stack[8], stack[11])) {
    goto label16;
  } else {
    goto label20;
  }
  // POST_FOREACH
label16:
  stack[13] = stack[1];
  stack[12] = stack[13]["remove"];
  stack[14] = stack[9];
  stack[15] = stack[10];
  stack[12](stack[13], stack[14], stack[15]);
  goto label14;
label20:
  stack[9] = stack[1];
  stack[8] = stack[9]["add"];
  stack[10] = stack[2];
  stack[11] = stack[7]["gives"];
  stack[8] = stack[8](stack[9], stack[10], stack[11]);
  stack[8] = !stack[8];
  if (!stack[8]) {
    goto label35;
  }
  stack[8] = stack[7]["needs"];
  stack[9] = null;
  stack[10] = null;
  stack[11] = null;
label28:
  if (stack[9], stack[10], stack[11] = next(stack[8], stack[11])) {
    goto label30;
  } else {
    goto label34;
  }
  // POST_FOREACH
label30:
  stack[13] = stack[1];
  stack[12] = stack[13]["add"];
  stack[14] = stack[9];
  stack[15] = stack[10];
  stack[12](stack[13], stack[14], stack[15]);
  goto label28;
label34:
  goto label44;
label35:
  stack[8] = stack[7]["gives"];
  stack[5] = (stack[5] + stack[8]);
  stack[8] = getOuter("bus");
  stack[9] = stack[8];
  stack[8] = stack[9]["emit"];
  stack[10] = "craft";
  stack[11] = stack[2];
  stack[8](stack[9], stack[10], stack[11]);
  stack[7] = (stack[6]++);
  goto label2;
label44:
  return stack[5];
  return;
}
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[6] = "Shop";
stack[7] = class {};
stack[8] = "stock";
stack[9] = null;
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "markup";
stack[9] = 1.250000;
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "name";
stack[9] = "";
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "constructor";
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
//   name
//   markup
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : markup
// generator: false
// variable param count: 0
stack[9] = function (name, markup) {
  stack[3] = "name";
  stack[0][stack[3]] = stack[1];
  stack[3] = "markup";
  stack[0][stack[3]] = stack[2];
  stack[3] = "stock";
  stack[4] = {};
  stack[0][stack[3]] = stack[4];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "restock";
// function info
// original filename: inventory_system.nut
// entry point name: restock
// parameterList:
//   this
//   id
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
//   stack[2] : n
// generator: false
// variable param count: 0
stack[9] = function (id, n) {
  stack[3] = stack[0]["stock"];
  stack[3] = (stack[1] in stack[3]);
  if (!stack[3]) {
    goto label6;
  }
  stack[3] = stack[0]["stock"];
  stack[3] = (stack[3][stack[1]] = (stack[3][stack[1]] + stack[2]));
  goto label8;
label6:
  stack[3] = stack[0]["stock"];
  stack[3].newSlot(stack[1], stack[2]);
label8:
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "priceOf";
// function info
// original filename: inventory_system.nut
// entry point name: priceOf
// parameterList:
//   this
//   id
// localVarInfoList:
//   stack[0] : this
//   stack[1] : id
// generator: false
// variable param count: 0
stack[9] = function (id) {
  stack[2] = getroottable();
  stack[2] = stack[2]["ItemDatabase"];
  stack[2] = stack[2][stack[1]];
  stack[2] = stack[2]["price"];
  stack[3] = stack[0]["markup"];
  stack[2] = (stack[2] * stack[3]);
  stack[3] = 0.500000;
  stack[2] = (stack[2] + stack[3]);
  stack[3] = stack[2];
  stack[2] = stack[3]["tointeger"];
  stack[2] = stack[2](stack[3]);
  return stack[2];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "buy";
stack[9] = 1;
// function info
// original filename: inventory_system.nut
// entry point name: buy
// parameterList:
//   this
//   bag
//   id
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : bag
//   stack[2] : id
//   stack[3] : n
//   stack[4] : cost
// generator: false
// variable param count: 0
stack[9] = function (bag, id, n = stack[9]) {
  stack[4] = stack[0]["stock"];
  stack[4] = (stack[2] in stack[4]);
  stack[4] = !stack[4];
  if (stack[4]) {
    stack[4] = stack[4];
    goto label8;
  }
  stack[5] = stack[0]["stock"];
  stack[5] = stack[5][stack[2]];
  stack[5] = (stack[5] < stack[3]);
  stack[4] = stack[5];
label8:
  if (!stack[4]) {
    goto label15;
  }
  stack[4] = {};
  stack[5] = "reason";
  stack[6] = "out of stock";
  stack[4].newSlot(stack[5], stack[6]);
  stack[5] = "item";
  stack[4].newSlot(stack[5], stack[2]);
  throw(stack[4]);
label15:
  stack[5] = stack[0];
  stack[4] = stack[5]["priceOf"];
  stack[6] = stack[2];
  stack[4] = stack[4](stack[5], stack[6]);
  stack[4] = (stack[4] * stack[3]);
  stack[5] = stack[1]["gold"];
  if (!(stack[5] < stack[4])) {
    goto label31;
  }
  stack[5] = {};
  stack[6] = "reason";
  stack[7] = "not enough gold";
  stack[5].newSlot(stack[6], stack[7]);
  stack[6] = "item";
  stack[5].newSlot(stack[6], stack[2]);
  stack[6] = "short";
  stack[7] = "gold";
  stack[7] = stack[1][stack[7]];
  stack[7] = (stack[4] - stack[7]);
  stack[5].newSlot(stack[6], stack[7]);
  throw(stack[5]);
label31:
  stack[6] = stack[1];
  stack[5] = stack[6]["add"];
  stack[7] = stack[2];
  stack[8] = stack[3];
  stack[5] = stack[5](stack[6], stack[7], stack[8]);
  stack[5] = !stack[5];
  if (!stack[5]) {
    goto label42;
  }
  stack[5] = {};
  stack[6] = "reason";
  stack[7] = "too heavy";
  stack[5].newSlot(stack[6], stack[7]);
  stack[6] = "item";
  stack[5].newSlot(stack[6], stack[2]);
  throw(stack[5]);
label42:
  stack[5] = "gold";
  stack[5] = (stack[1][stack[5]] = (stack[1][stack[5]] - stack[4]));
  stack[5] = stack[0]["stock"];
  stack[5] = (stack[5][stack[2]] = (stack[5][stack[2]] - stack[3]));
  stack[5] = stack[0]["stock"];
  stack[5] = stack[5][stack[2]];
  stack[6] = 0;
  stack[5] = (stack[5] == stack[6]);
  if (!stack[5]) {
    goto label53;
  }
  stack[5] = stack[0]["stock"];
  stack[5].delete(stack[2]);
label53:
  stack[5] = getOuter("bus");
  stack[6] = stack[5];
  stack[5] = stack[6]["emit"];
  stack[7] = "buy";
  stack[8] = stack[4];
  stack[9] = stack[2];
  stack[5](stack[6], stack[7], stack[8], stack[9]);
  return stack[4];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "sell";
stack[9] = 1;
// function info
// original filename: inventory_system.nut
// entry point name: sell
// parameterList:
//   this
//   bag
//   id
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : bag
//   stack[2] : id
//   stack[3] : n
//   stack[4] : gain
// generator: false
// variable param count: 0
stack[9] = function (bag, id, n = stack[9]) {
  stack[5] = stack[1];
  stack[4] = stack[5]["remove"];
  stack[6] = stack[2];
  stack[7] = stack[3];
  stack[4] = stack[4](stack[5], stack[6], stack[7]);
  stack[4] = !stack[4];
  if (!stack[4]) {
    goto label7;
  }
  stack[4] = 0;
  return stack[4];
label7:
  stack[4] = getroottable();
  stack[4] = stack[4]["ItemDatabase"];
  stack[4] = stack[4][stack[2]];
  stack[5] = stack[4];
  stack[4] = stack[5]["sellPrice"];
  stack[4] = stack[4](stack[5]);
  stack[4] = (stack[4] * stack[3]);
  stack[5] = "gold";
  stack[5] = (stack[1][stack[5]] = (stack[1][stack[5]] + stack[4]));
  stack[6] = stack[0];
  stack[5] = stack[6]["restock"];
  stack[7] = stack[2];
  stack[8] = stack[3];
  stack[5](stack[6], stack[7], stack[8]);
  return stack[4];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[6] = "saveBag";
// function info
// original filename: inventory_system.nut
// entry point name: saveBag
// parameterList:
//   this
//   bag
// localVarInfoList:
//   stack[0] : this
//   stack[1] : bag
//   stack[2] : out
//   stack[4] : @INDEX@
//   stack[5] : s
// generator: false
// variable param count: 0
stack[7] = function (bag) {
  stack[2] = "INV";
  stack[3] = 3;
  stack[2] = (stack[2] + stack[3]);
  stack[3] = "\n";
  stack[2] = (stack[2] + stack[3]);
  stack[3] = "owner=";
  stack[4] = "owner";
  stack[4] = stack[1][stack[4]];
  stack[3] = (stack[3] + stack[4]);
  stack[4] = "\n";
  stack[3] = (stack[3] + stack[4]);
  stack[2] = (stack[2] + stack[3]);
  stack[3] = "gold=";
  stack[4] = "gold";
  stack[4] = stack[1][stack[4]];
  stack[3] = (stack[3] + stack[4]);
  stack[4] = "\n";
  stack[3] = (stack[3] + stack[4]);
  stack[2] = (stack[2] + stack[3]);
  stack[3] = stack[1]["stacks"];
  stack[4] = null;
  stack[5] = null;
  stack[6] = null;
label19:
  if (stack[4], stack[5], stack[6] = next(stack[3], stack[6])) {
    goto label21;
  } else {
    goto label33;
  }
  // POST_FOREACH
label21:
  stack[7] = "item=";
  stack[8] = "def";
  stack[8] = stack[5][stack[8]];
  stack[8] = stack[8]["id"];
  stack[7] = (stack[7] + stack[8]);
  stack[8] = ":";
  stack[7] = (stack[7] + stack[8]);
  stack[8] = stack[5]["count"];
  stack[7] = (stack[7] + stack[8]);
  stack[8] = "\n";
  stack[7] = (stack[7] + stack[8]);
  stack[2] = (stack[2] + stack[7]);
  goto label19;
label33:
  stack[3] = "end\n";
  stack[3] = (stack[2] + stack[3]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[6] = "loadBag";
// function info
// original filename: inventory_system.nut
// entry point name: loadBag
// parameterList:
//   this
//   text
// localVarInfoList:
//   stack[0] : this
//   stack[1] : text
//   stack[2] : lines
//   stack[3] : bag
//   stack[4] : i
//   stack[5] : line
//   stack[6] : eq
//   stack[7] : key
//   stack[8] : val
//   stack[9] : colon
// generator: false
// variable param count: 0
stack[7] = function (text) {
  stack[3] = stack[0];
  stack[2] = stack[3]["split"];
  stack[4] = stack[1];
  stack[5] = "\n";
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  stack[4] = stack[2];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 0;
  stack[3] = (stack[3] == stack[4]);
  if (stack[3]) {
    stack[3] = stack[3];
    goto label16;
  }
  stack[4] = 0;
  stack[4] = stack[2][stack[4]];
  stack[5] = "INV";
  stack[6] = 3;
  stack[5] = (stack[5] + stack[6]);
  stack[4] = (stack[4] != stack[5]);
  stack[3] = stack[4];
label16:
  if (!stack[3]) {
    goto label19;
  }
  stack[3] = "bad save header";
  throw(stack[3]);
label19:
  stack[4] = stack[0];
  stack[3] = stack[4]["Bag"];
  stack[5] = "?";
  stack[3] = stack[3](stack[4], stack[5]);
  stack[4] = 1;
label23:
  stack[6] = stack[2];
  stack[5] = stack[6]["len"];
  stack[5] = stack[5](stack[6]);
  if (!(stack[4] < stack[5])) {
    goto label84;
  }
  stack[5] = (stack[4]++);
  stack[5] = stack[2][stack[5]];
  stack[6] = (stack[5] == "end");
  if (!stack[6]) {
    goto label31;
  }
  goto label84;
label31:
  stack[7] = stack[5];
  stack[6] = stack[7]["find"];
  stack[8] = "=";
  stack[6] = stack[6](stack[7], stack[8]);
  stack[7] = null;
  stack[7] = (stack[6] == stack[7]);
  if (!stack[7]) {
    goto label38;
  }
  goto label23;
label38:
  stack[8] = stack[5];
  stack[7] = stack[8]["slice"];
  stack[9] = 0;
  stack[10] = stack[6];
  stack[7] = stack[7](stack[8], stack[9], stack[10]);
  stack[9] = stack[5];
  stack[8] = stack[9]["slice"];
  stack[10] = 1;
  stack[10] = (stack[6] + stack[10]);
  stack[8] = stack[8](stack[9], stack[10]);
  stack[9] = (stack[7] == "owner");
  if (!stack[9]) {
    goto label52;
  }
  stack[9] = "owner";
  stack[3][stack[9]] = stack[8];
  goto label83;
  goto label54;
label52:
  stack[9] = (stack[7] == "gold");
  if (!stack[9]) {
    goto label60;
  }
label54:
  stack[9] = "gold";
  stack[10] = "tointeger";
  stack[11] = stack[8];
  stack[10] = stack[11][stack[10]];
  stack[10] = stack[10](stack[11]);
  stack[3][stack[9]] = stack[10];
  goto label83;
  goto label62;
label60:
  stack[9] = (stack[7] == "item");
  if (!stack[9]) {
    goto label78;
  }
label62:
  stack[10] = stack[8];
  stack[9] = stack[10]["find"];
  stack[11] = ":";
  stack[9] = stack[9](stack[10], stack[11]);
  stack[11] = stack[3];
  stack[10] = stack[11]["add"];
  stack[13] = stack[8];
  stack[12] = stack[13]["slice"];
  stack[14] = 0;
  stack[15] = stack[9];
  stack[12] = stack[12](stack[13], stack[14], stack[15]);
  stack[14] = stack[8];
  stack[13] = stack[14]["slice"];
  stack[15] = 1;
  stack[15] = (stack[9] + stack[15]);
  stack[13] = stack[13](stack[14], stack[15]);
  stack[14] = stack[13];
  stack[13] = stack[14]["tointeger"];
  stack[13] = stack[13](stack[14]);
  stack[10](stack[11], stack[12], stack[13]);
  goto label83;
label78:
  stack[9] = getOuter("bus");
  stack[10] = stack[9];
  stack[9] = stack[10]["emit"];
  stack[11] = "warn";
  stack[12] = "unknown key ";
  stack[12] = (stack[12] + stack[7]);
  stack[9](stack[10], stack[11], stack[12]);
label83:
  goto label23;
label84:
  return stack[3];
  return;
}
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[6] = "Equipment";
stack[7] = class {};
stack[8] = "slots";
stack[9] = null;
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "constructor";
// function info
// original filename: inventory_system.nut
// entry point name: constructor
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[9] = function () {
  stack[1] = "slots";
  stack[2] = "array";
  stack[3] = stack[0];
  stack[2] = stack[3][stack[2]];
  stack[4] = 8;
  stack[5] = null;
  stack[2] = stack[2](stack[3], stack[4], stack[5]);
  stack[0][stack[1]] = stack[2];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "equip";
// function info
// original filename: inventory_system.nut
// entry point name: equip
// parameterList:
//   this
//   def
// localVarInfoList:
//   stack[0] : this
//   stack[1] : def
//   stack[2] : old
// generator: false
// variable param count: 0
stack[9] = function (def) {
  stack[2] = stack[1]["slot"];
  stack[3] = 0;
  stack[2] = (stack[2] == stack[3]);
  if (!stack[2]) {
    goto label6;
  }
  stack[2] = null;
  return stack[2];
label6:
  stack[2] = stack[0]["slots"];
  stack[3] = stack[1]["slot"];
  stack[2] = stack[2][stack[3]];
  stack[3] = stack[0]["slots"];
  stack[4] = stack[1]["slot"];
  stack[3][stack[4]] = stack[1];
  return stack[2];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "armor";
// function info
// original filename: inventory_system.nut
// entry point name: armor
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[3] : @INDEX@
//   stack[4] : d
// generator: false
// variable param count: 0
stack[9] = function () {
  stack[1] = 0;
  stack[2] = stack[0]["slots"];
  stack[3] = null;
  stack[4] = null;
  stack[5] = null;
label3:
  if (stack[3], stack[4], stack[5] = next(stack[2], stack[5])) {
    goto label5;
  } else {
    goto label15;
  }
  // POST_FOREACH
label5:
  stack[6] = null;
  stack[6] = (stack[4] != stack[6]);
  if (!stack[6]) {
    stack[6] = stack[6];
    goto label11;
  }
  stack[7] = stack[0]["ArmorDef"];
  stack[7] = (stack[4] instanceof stack[7]);
  stack[6] = stack[7];
label11:
  if (!stack[6]) {
    goto label14;
  }
  stack[6] = stack[4]["armor"];
  stack[1] = (stack[1] + stack[6]);
label14:
  goto label3;
label15:
  return stack[1];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[8] = "attack";
// function info
// original filename: inventory_system.nut
// entry point name: attack
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : w
// generator: false
// variable param count: 0
stack[9] = function () {
  stack[1] = stack[0]["slots"];
  stack[2] = 6;
  stack[1] = stack[1][stack[2]];
  stack[2] = null;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label8;
  }
  stack[2] = 1.000000;
  goto label11;
label8:
  stack[4] = stack[1];
  stack[3] = stack[4]["dps"];
  stack[3] = stack[3](stack[4]);
  stack[2] = stack[3];
label11:
  return stack[2];
  return;
}
stack[7].newSlotA(stack[8], stack[9]);
stack[7][stack[8]].setStatic(false);
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[7] = stack[0];
stack[6] = stack[7]["Bag"];
stack[8] = "Aria";
stack[9] = 60.000000;
stack[10] = 900;
stack[6] = stack[6](stack[7], stack[8], stack[9], stack[10]);
stack[8] = stack[0];
stack[7] = stack[8]["Shop"];
stack[9] = "Smithy";
stack[10] = 1.200000;
stack[7] = stack[7](stack[8], stack[9], stack[10]);
stack[8] = [];
stack[8].append("ore");
stack[8].append("leather");
stack[8].append("herb");
stack[8].append("helm");
stack[8].append("dagger");
stack[8].append("gem");
stack[9] = null;
stack[10] = null;
stack[11] = null;
label425:
if (stack[9], stack[10], stack[11] = next(stack[8], stack[11])) {
  goto label427;
} else {
  goto label432;
}
// POST_FOREACH
label427:
stack[13] = stack[7];
stack[12] = stack[13]["restock"];
stack[14] = stack[10];
stack[15] = 20;
stack[12](stack[13], stack[14], stack[15]);
goto label425;
label432:
stack[9] = stack[7];
stack[8] = stack[9]["restock"];
stack[10] = "plate";
stack[11] = 1;
stack[8](stack[9], stack[10], stack[11]);
stack[8] = [];
stack[9] = [];
stack[10] = [];
stack[10].append("ore");
stack[10].append(8);
stack[9].append(stack[10]);
stack[10] = [];
stack[10].append("leather");
stack[10].append(5);
stack[9].append(stack[10]);
stack[10] = [];
stack[10].append("herb");
stack[10].append(9);
stack[9].append(stack[10]);
stack[10] = [];
stack[10].append("dagger");
stack[10].append(1);
stack[9].append(stack[10]);
stack[10] = [];
stack[10].append("gem");
stack[10].append(1);
stack[9].append(stack[10]);
stack[10] = [];
stack[10].append("plate");
stack[10].append(1);
stack[9].append(stack[10]);
stack[10] = [];
stack[10].append("helm");
stack[10].append(30);
stack[9].append(stack[10]);
stack[10] = null;
stack[11] = null;
stack[12] = null;
label467:
if (stack[10], stack[11], stack[12] = next(stack[9], stack[12])) {
  goto label469;
} else {
  goto label494;
}
// POST_FOREACH
label469:
pushStoreExceptionStackIndex(13);
pushExceptionCatchLabel(label479);
stack[14] = stack[7];
stack[13] = stack[14]["buy"];
stack[15] = stack[6];
stack[16] = 0;
stack[16] = stack[11][stack[16]];
stack[17] = 1;
stack[17] = stack[11][stack[17]];
stack[13](stack[14], stack[15], stack[16], stack[17]);
popException;
goto label493;
label479:
stack[15] = stack[8];
stack[14] = stack[15]["append"];
stack[16] = typeof(stack[13]);
stack[16] = (stack[16] == "table");
if (!stack[16]) {
  goto label491;
}
stack[17] = stack[13]["reason"];
stack[18] = " (";
stack[17] = (stack[17] + stack[18]);
stack[18] = stack[13]["item"];
stack[17] = (stack[17] + stack[18]);
stack[18] = ")";
stack[16] = (stack[17] + stack[18]);
goto label492;
label491:
stack[16] = stack[13];
label492:
stack[14](stack[15], stack[16]);
label493:
goto label467;
label494:
stack[11] = stack[0];
stack[10] = stack[11]["craft"];
stack[12] = stack[6];
stack[13] = "ingot";
stack[14] = 1;
stack[15] = 4;
stack[10] = stack[10](stack[11], stack[12], stack[13], stack[14], stack[15]);
stack[12] = stack[0];
stack[11] = stack[12]["craft"];
stack[13] = stack[6];
stack[14] = "potion";
stack[15] = 1;
stack[16] = 3;
stack[11] = stack[11](stack[12], stack[13], stack[14], stack[15], stack[16]);
stack[10] = (stack[10] + stack[11]);
stack[12] = stack[0];
stack[11] = stack[12]["craft"];
stack[13] = stack[6];
stack[14] = "sword";
stack[15] = 2;
stack[11] = stack[11](stack[12], stack[13], stack[14], stack[15]);
stack[10] = (stack[10] + stack[11]);
stack[12] = stack[0];
stack[11] = stack[12]["craft"];
stack[13] = stack[6];
stack[14] = "helm";
stack[15] = 2;
stack[11] = stack[11](stack[12], stack[13], stack[14], stack[15]);
stack[10] = (stack[10] + stack[11]);
stack[12] = stack[0];
stack[11] = stack[12]["craft"];
stack[13] = stack[6];
stack[14] = "boots";
stack[15] = 2;
stack[11] = stack[11](stack[12], stack[13], stack[14], stack[15]);
stack[10] = (stack[10] + stack[11]);
stack[12] = stack[0];
stack[11] = stack[12]["Equipment"];
stack[11] = stack[11](stack[12]);
stack[13] = stack[6];
stack[12] = stack[13]["each"];
stack[12] = stack[12](stack[13]);
stack[13] = null;
stack[14] = null;
stack[15] = null;
label530:
if (stack[13], stack[14], stack[15] = next(stack[12], stack[15])) {
  goto label532;
} else {
  goto label541;
}
// POST_FOREACH
label532:
stack[16] = stack[14]["def"];
stack[16] = stack[16]["slot"];
stack[17] = 0;
stack[16] = (stack[16] != stack[17]);
if (!stack[16]) {
  goto label540;
}
stack[17] = stack[11];
stack[16] = stack[17]["equip"];
stack[18] = stack[14]["def"];
stack[16](stack[17], stack[18]);
label540:
goto label530;
label541:
stack[13] = stack[6];
stack[12] = stack[13]["filter"];
// function info
// original filename: inventory_system.nut
// parameterList:
//   this
//   s
// localVarInfoList:
//   stack[0] : this
//   stack[1] : s
// generator: false
// variable param count: 0
stack[14] = function (s) {
  stack[2] = stack[1]["def"];
  stack[2] = stack[2]["rarity"];
  stack[3] = 1;
  stack[2] = (stack[2] >= stack[3]);
  return stack[2];
  return;
}
stack[12] = stack[12](stack[13], stack[14]);
stack[14] = stack[6];
stack[13] = stack[14]["filter"];
// function info
// original filename: inventory_system.nut
// parameterList:
//   this
//   s
// localVarInfoList:
//   stack[0] : this
//   stack[1] : s
// generator: false
// variable param count: 0
stack[15] = function (s) {
  stack[3] = stack[1];
  stack[2] = stack[3]["weight"];
  stack[2] = stack[2](stack[3]);
  stack[3] = 1.000000;
  stack[2] = (stack[2] < stack[3]);
  return stack[2];
  return;
}
stack[13] = stack[13](stack[14], stack[15]);
stack[15] = stack[0];
stack[14] = stack[15]["saveBag"];
stack[16] = stack[6];
stack[14] = stack[14](stack[15], stack[16]);
stack[16] = stack[0];
stack[15] = stack[16]["loadBag"];
stack[17] = stack[14];
stack[15] = stack[15](stack[16], stack[17]);
stack[16] = "";
stack[18] = stack[6];
stack[17] = stack[18]["sorted"];
stack[17] = stack[17](stack[18]);
stack[18] = null;
stack[19] = null;
stack[20] = null;
label557:
if (stack[18], stack[19], stack[20] = next(stack[17], stack[20])) {
  goto label559;
} else {
  goto label568;
}
// POST_FOREACH
label559:
stack[21] = stack[19]["count"];
stack[22] = " x ";
stack[21] = (stack[21] + stack[22]);
stack[22] = stack[19]["def"];
stack[21] = (stack[21] + stack[22]);
stack[22] = "\n";
stack[21] = (stack[21] + stack[22]);
stack[16] = (stack[16] + stack[21]);
goto label557;
label568:
stack[18] = stack[0];
stack[17] = stack[18]["print"];
stack[19] = stack[16];
stack[17](stack[18], stack[19]);
stack[18] = stack[0];
stack[17] = stack[18]["print"];
stack[20] = stack[0];
stack[19] = stack[20]["format"];
stack[21] = "made %d, failures %d, valuable %d, light %d";
stack[22] = stack[10];
stack[24] = stack[8];
stack[23] = stack[24]["len"];
stack[23] = stack[23](stack[24]);
stack[25] = stack[12];
stack[24] = stack[25]["len"];
stack[24] = stack[24](stack[25]);
stack[26] = stack[13];
stack[25] = stack[26]["len"];
stack[25] = stack[25](stack[26]);
stack[19] = stack[19](stack[20], stack[21], stack[22], stack[23], stack[24], stack[25]);
stack[20] = "\n";
stack[19] = (stack[19] + stack[20]);
stack[17](stack[18], stack[19]);
stack[18] = stack[0];
stack[17] = stack[18]["print"];
stack[20] = stack[0];
stack[19] = stack[20]["format"];
stack[21] = "armor %d attack %.2f gold %d/%d";
stack[22] = "armor";
stack[23] = stack[11];
stack[22] = stack[23][stack[22]];
stack[22] = stack[22](stack[23]);
stack[24] = stack[11];
stack[23] = stack[24]["attack"];
stack[23] = stack[23](stack[24]);
stack[24] = stack[6]["gold"];
stack[25] = stack[15]["gold"];
stack[19] = stack[19](stack[20], stack[21], stack[22], stack[23], stack[24], stack[25]);
stack[20] = "\n";
stack[19] = (stack[19] + stack[20]);
stack[17](stack[18], stack[19]);
stack[18] = stack[0];
stack[17] = stack[18]["print"];
stack[19] = "events fired ";
stack[20] = "fired";
stack[20] = stack[2][stack[20]];
stack[19] = (stack[19] + stack[20]);
stack[20] = ", spent ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[3]);
stack[20] = ", crafted ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[4]);
stack[20] = ", log ";
stack[19] = (stack[19] + stack[20]);
stack[20] = getroottable();
stack[20] = stack[20]["EventLog"];
stack[21] = stack[20];
stack[20] = stack[21]["len"];
stack[20] = stack[20](stack[21]);
stack[19] = (stack[19] + stack[20]);
stack[20] = "\n";
stack[19] = (stack[19] + stack[20]);
stack[17](stack[18], stack[19]);
return;
