// original filename: foreach_iteration.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : arr
//   stack[3] : total
//   stack[4] : tbl
//   stack[6] : @INDEX@
//   stack[7] : row
//   stack[9] : @INDEX@
//   stack[10] : cell
//   stack[11] : @ITERATOR@
//   stack[6] : @INDEX@
//   stack[7] : e
//   stack[6] : @INDEX@
//   stack[7] : c
//   stack[5] : k
//   stack[6] : v
//   stack[7] : @ITERATOR@
//   stack[4] : i
//   stack[5] : v
//   stack[6] : @ITERATOR@
//   stack[4] : @INDEX@
//   stack[5] : v
//   stack[6] : @ITERATOR@
// generator: false
// variable param count: 1
stack[2] = [];
stack[2].append(10);
stack[2].append(20);
stack[2].append(30);
stack[3] = 0;
stack[4] = null;
stack[5] = null;
stack[6] = null;
label6:
if (stack[4], stack[5], stack[6] = next(stack[2], stack[6])) {
  goto label8;
} else {
  goto label10;
}
// POST_FOREACH
label8:
stack[3] = (stack[3] + stack[5]);
goto label6;
label10:
stack[4] = null;
stack[5] = null;
stack[6] = null;
label11:
if (stack[4], stack[5], stack[6] = next(stack[2], stack[6])) {
  goto label13;
} else {
  goto label16;
}
// POST_FOREACH
label13:
stack[7] = (stack[4] * stack[5]);
stack[3] = (stack[3] + stack[7]);
goto label11;
label16:
stack[4] = {};
stack[5] = "a";
stack[6] = 1;
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "b";
stack[6] = 2;
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "c";
stack[6] = 3;
stack[4].newSlot(stack[5], stack[6]);
stack[5] = null;
stack[6] = null;
stack[7] = null;
label27:
if (stack[5], stack[6], stack[7] = next(stack[4], stack[7])) {
  goto label29;
} else {
  goto label34;
}
// POST_FOREACH
label29:
stack[8] = (stack[5] == "b");
if (!stack[8]) {
  goto label32;
}
goto label27;
label32:
stack[3] = (stack[3] + stack[6]);
goto label27;
label34:
stack[5] = "hello";
stack[6] = null;
stack[7] = null;
stack[8] = null;
label36:
if (stack[6], stack[7], stack[8] = next(stack[5], stack[8])) {
  goto label38;
} else {
  goto label40;
}
// POST_FOREACH
label38:
stack[3] = (stack[3] + stack[7]);
goto label36;
label40:
stack[5] = "evens";
// function info
// original filename: foreach_iteration.nut
// entry point name: evens
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
//   stack[2] : i
// generator: true
// variable param count: 0
stack[6] = function (n) {
  stack[2] = 0;
label1:
  if (!(stack[2] < stack[1])) {
    goto label6;
  }
  stackSave(3);
  yield stack[2];
  stack[3] = 2;
  stack[2] = (stack[2] + stack[3]);
  goto label1;
label6:
  stack[2] = null;
  return stack[2];
  return;
}
stack[0].newSlot(stack[5], stack[6]);
stack[5] = stack[0][stack[5]];
stack[6] = stack[0];
stack[5] = stack[6]["evens"];
stack[7] = 10;
stack[5] = stack[5](stack[6], stack[7]);
stack[6] = null;
stack[7] = null;
stack[8] = null;
label47:
if (stack[6], stack[7], stack[8] = next(stack[5], stack[8])) {
  goto label49;
} else {
  goto label51;
}
// POST_FOREACH
label49:
stack[3] = (stack[3] + stack[7]);
goto label47;
label51:
stack[5] = [];
stack[6] = [];
stack[6].append(1);
stack[6].append(2);
stack[5].append(stack[6]);
stack[6] = [];
stack[6].append(3);
stack[6].append(4);
stack[5].append(stack[6]);
stack[6] = null;
stack[7] = null;
stack[8] = null;
label61:
if (stack[6], stack[7], stack[8] = next(stack[5], stack[8])) {
  goto label63;
} else {
  goto label69;
}
// POST_FOREACH
label63:
stack[9] = null;
stack[10] = null;
stack[11] = null;
label64:
if (stack[9], stack[10], stack[11] = next(stack[7], stack[11])) {
  goto label66;
} else {
  goto label68;
}
// POST_FOREACH
label66:
stack[3] = (stack[3] + stack[10]);
goto label64;
label68:
goto label61;
label69:
stack[6] = stack[0];
stack[5] = stack[6]["print"];
stack[7] = stack[3];
stack[5](stack[6], stack[7]);
return;
