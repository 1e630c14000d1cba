// original filename: exceptions.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
// generator: false
// variable param count: 1
stack[2] = "risky";
// function info
// original filename: exceptions.nut
// entry point name: risky
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[3] = function (n) {
  stack[2] = 3;
  stack[2] = (stack[1] % stack[2]);
  stack[3] = 0;
  stack[2] = (stack[2] == stack[3]);
  if (!stack[2]) {
    goto label8;
  }
  stack[2] = "divisible by three: ";
  stack[2] = (stack[2] + stack[1]);
  throw(stack[2]);
label8:
  stack[2] = 5;
  stack[2] = (stack[1] % stack[2]);
  stack[3] = 0;
  stack[2] = (stack[2] == stack[3]);
  if (!stack[2]) {
    goto label19;
  }
  stack[2] = {};
  stack[3] = "code";
  stack[2].newSlot(stack[3], stack[1]);
  stack[3] = "message";
  stack[4] = "five";
  stack[2].newSlot(stack[3], stack[4]);
  throw(stack[2]);
label19:
  return stack[1];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "collect";
// function info
// original filename: exceptions.nut
// entry point name: collect
// parameterList:
//   this
//   limit
// localVarInfoList:
//   stack[0] : this
//   stack[1] : limit
//   stack[2] : ok
//   stack[3] : failed
//   stack[4] : i
//   stack[5] : outer
//   stack[5] : inner
// generator: false
// variable param count: 0
stack[3] = function (limit) {
  stack[2] = 0;
  stack[3] = 0;
  stack[4] = 1;
label3:
  if (!(stack[4] <= stack[1])) {
    goto label24;
  }
  pushStoreExceptionStackIndex(5);
  pushExceptionCatchLabel(label19);
  pushStoreExceptionStackIndex(5);
  pushExceptionCatchLabel(label12);
  stack[6] = stack[0];
  stack[5] = stack[6]["risky"];
  stack[7] = stack[4];
  stack[5] = stack[5](stack[6], stack[7]);
  stack[2] = (stack[2] + stack[5]);
  popException;
  goto label17;
label12:
  stack[6] = typeof(stack[5]);
  stack[6] = (stack[6] == "table");
  if (!stack[6]) {
    goto label16;
  }
  throw(stack[5]);
label16:
  stack[6] = (stack[3]++);
label17:
  popException;
  goto label22;
label19:
  stack[6] = stack[5]["code"];
  stack[3] = (stack[3] + stack[6]);
  goto label22;
label22:
  stack[5] = (stack[4]++);
  goto label3;
label24:
  stack[4] = [];
  stack[4].append(stack[2]);
  stack[4].append(stack[3]);
  return stack[4];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "cleanup";
// function info
// original filename: exceptions.nut
// entry point name: cleanup
// parameterList:
//   this
// localVarInfoList:
//   stack[0] : this
//   stack[1] : log
//   stack[2] : e
// generator: false
// variable param count: 0
stack[3] = function () {
  stack[1] = [];
  pushStoreExceptionStackIndex(2);
  pushExceptionCatchLabel(label9);
  stack[3] = stack[1];
  stack[2] = stack[3]["append"];
  stack[4] = "start";
  stack[2](stack[3], stack[4]);
  stack[2] = "boom";
  throw(stack[2]);
  popException;
  goto label12;
label9:
  stack[4] = stack[1];
  stack[3] = stack[4]["append"];
  stack[5] = stack[2];
  stack[3](stack[4], stack[5]);
label12:
  return stack[1];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["print"];
stack[5] = stack[0];
stack[4] = stack[5]["collect"];
stack[6] = 20;
stack[4] = stack[4](stack[5], stack[6]);
stack[5] = 0;
stack[4] = stack[4][stack[5]];
stack[6] = stack[0];
stack[5] = stack[6]["cleanup"];
stack[5] = stack[5](stack[6]);
stack[6] = stack[5];
stack[5] = stack[6]["len"];
stack[5] = stack[5](stack[6]);
stack[4] = (stack[4] + stack[5]);
stack[2](stack[3], stack[4]);
return;
