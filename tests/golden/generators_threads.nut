// original filename: generators_threads.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : g
//   stack[3] : first
//   stack[4] : co
//   stack[5] : r1
//   stack[6] : r2
//   stack[8] : @INDEX@
//   stack[9] : v
// generator: false
// variable param count: 1
stack[2] = "fib";
// function info
// original filename: generators_threads.nut
// entry point name: fib
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
//   stack[3] : t
// generator: true
// variable param count: 0
stack[3] = function () {
  stack[1] = 0;
  stack[2] = 1;
label2:
  stack[3] = true;
  if (!stack[3]) {
    goto label9;
  }
  stackSave(3);
  yield stack[1];
  stack[3] = (stack[1] + stack[2]);
  stack[1] = stack[2];
  stack[2] = stack[3];
  goto label2;
label9:
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "take";
// function info
// original filename: generators_threads.nut
// entry point name: take
// parameterList:
//   this
//   gen
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : gen
//   stack[2] : n
//   stack[3] : out
//   stack[4] : i
// generator: false
// variable param count: 0
stack[3] = function (gen, n) {
  stack[3] = [];
  stack[4] = 0;
label2:
  if (!(stack[4] < stack[2])) {
    goto label8;
  }
  stack[6] = stack[3];
  stack[5] = stack[6]["append"];
  resume stack[7];
  stack[5](stack[6], stack[7]);
  stack[5] = (stack[4]++);
  goto label2;
label8:
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "counter";
// function info
// original filename: generators_threads.nut
// entry point name: counter
// parameterList:
//   this
//   limit
// localVarInfoList:
//   stack[0] : this
//   stack[1] : limit
//   stack[2] : i
// generator: true
// variable param count: 0
stack[3] = function (limit) {
  stack[2] = 0;
label1:
  if (!(stack[2] < stack[1])) {
    goto label5;
  }
  stackSave(3);
  yield;
  stack[3] = (stack[2]++);
  goto label1;
label5:
  return stack[1];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["fib"];
stack[2] = stack[2](stack[3]);
stack[4] = stack[0];
stack[3] = stack[4]["take"];
stack[5] = stack[2];
stack[6] = 10;
stack[3] = stack[3](stack[4], stack[5], stack[6]);
stack[5] = stack[0];
stack[4] = stack[5]["newthread"];
// function info
// original filename: generators_threads.nut
// parameterList:
//   this
//   x
// localVarInfoList:
//   stack[0] : this
//   stack[1] : x
//   stack[2] : y
// generator: false
// variable param count: 0
stack[6] = function (x) {
  stack[3] = stack[0];
  stack[2] = stack[3]["suspend"];
  stack[4] = 2;
  stack[4] = (stack[1] * stack[4]);
  stack[2] = stack[2](stack[3], stack[4]);
  stack[3] = 1;
  stack[3] = (stack[2] + stack[3]);
  return stack[3];
  return;
}
stack[4] = stack[4](stack[5], stack[6]);
stack[6] = stack[4];
stack[5] = stack[6]["call"];
stack[7] = 5;
stack[5] = stack[5](stack[6], stack[7]);
stack[7] = stack[4];
stack[6] = stack[7]["wakeup"];
stack[8] = 7;
stack[6] = stack[6](stack[7], stack[8]);
stack[8] = stack[0];
stack[7] = stack[8]["counter"];
stack[9] = 3;
stack[7] = stack[7](stack[8], stack[9]);
stack[8] = null;
stack[9] = null;
stack[10] = null;
label28:
if (stack[8], stack[9], stack[10] = next(stack[7], stack[10])) {
  goto label30;
} else {
  goto label34;
}
// POST_FOREACH
label30:
stack[12] = stack[3];
stack[11] = stack[12]["append"];
stack[13] = stack[9];
stack[11](stack[12], stack[13]);
goto label28;
label34:
stack[8] = stack[0];
stack[7] = stack[8]["print"];
stack[10] = stack[3];
stack[9] = stack[10]["len"];
stack[9] = stack[9](stack[10]);
stack[9] = (stack[9] + stack[5]);
stack[9] = (stack[9] + stack[6]);
stack[7](stack[8], stack[9]);
return;
