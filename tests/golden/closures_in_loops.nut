// original filename: closures_in_loops.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : makers
//   stack[3] : sum
//   stack[4] : @INDEX@
//   stack[5] : m
//   stack[6] : @ITERATOR@
//   stack[3] : scoped
//   stack[4] : k
//   stack[5] : v
//   stack[7] : label
//   stack[3] : i
//   stack[4] : captured
// generator: false
// variable param count: 1
stack[2] = [];
stack[3] = 0;
label2:
stack[4] = 4;
if (!(stack[3] < stack[4])) {
  goto label12;
}
stack[4] = 10;
stack[4] = (stack[3] * stack[4]);
stack[6] = stack[2];
stack[5] = stack[6]["append"];
// function info
// original filename: closures_in_loops.nut
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[7] = function () {
  stack[1] = getOuter("captured");
  return stack[1];
  return;
}
stack[5](stack[6], stack[7]);
closeOuters(4);
stack[4] = (stack[3]++);
goto label2;
label12:
stack[3] = [];
stack[3].append("a");
stack[3].append("b");
stack[4] = null;
stack[5] = null;
stack[6] = null;
label16:
if (stack[4], stack[5], stack[6] = next(stack[3], stack[6])) {
  goto label18;
} else {
  goto label24;
}
// POST_FOREACH
label18:
stack[7] = (stack[5] + stack[4]);
stack[9] = stack[2];
stack[8] = stack[9]["append"];
// function info
// original filename: closures_in_loops.nut
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[10] = function () {
  stack[1] = getOuter("label");
  return stack[1];
  return;
}
stack[8](stack[9], stack[10]);
closeOuters(7);
goto label16;
label24:
stack[3] = 99;
stack[5] = stack[2];
stack[4] = stack[5]["append"];
// function info
// original filename: closures_in_loops.nut
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
// generator: false
// variable param count: 0
stack[6] = function () {
  stack[2] = getOuter("scoped");
  stack[1] = (stack[2]++);
  setOuter("scoped", stack[2]);
  stack[1] = getOuter("scoped");
  return stack[1];
  return;
}
stack[4](stack[5], stack[6]);
closeOuters(3);
stack[3] = 0;
stack[4] = null;
stack[5] = null;
stack[6] = null;
label31:
if (stack[4], stack[5], stack[6] = next(stack[2], stack[6])) {
  goto label33;
} else {
  goto label39;
}
// POST_FOREACH
label33:
stack[7] = stack[0];
stack[7] = stack[5](stack[7]);
stack[8] = stack[7];
stack[7] = stack[8]["tointeger"];
stack[7] = stack[7](stack[8]);
stack[3] = (stack[3] + stack[7]);
goto label31;
label39:
stack[5] = stack[0];
stack[4] = stack[5]["print"];
stack[6] = stack[3];
stack[4](stack[5], stack[6]);
return;
