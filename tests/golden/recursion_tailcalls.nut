// original filename: recursion_tailcalls.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : fib
//   stack[3] : root
//   stack[5] : @INDEX@
//   stack[6] : v
// generator: false
// variable param count: 1
stack[2] = "factorial";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: factorial
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[3] = function (n) {
  stack[2] = 1;
  if (!(stack[1] <= stack[2])) {
    goto label4;
  }
  stack[2] = 1;
  goto label9;
label4:
  stack[4] = stack[0];
  stack[3] = stack[4]["factorial"];
  stack[5] = 1;
  stack[5] = (stack[1] - stack[5]);
  stack[3] = stack[3](stack[4], stack[5]);
  stack[2] = (stack[1] * stack[3]);
label9:
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "sumTo";
stack[3] = 0;
// function info
// original filename: recursion_tailcalls.nut
// entry point name: sumTo
// parameterList:
//   this
//   n
//   acc
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
//   stack[2] : acc
// generator: false
// variable param count: 0
stack[3] = function (n, acc = stack[3]) {
  stack[3] = 0;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label4;
  }
  return stack[2];
label4:
  stack[4] = stack[0];
  stack[3] = stack[4]["sumTo"];
  stack[5] = 1;
  stack[5] = (stack[1] - stack[5]);
  stack[6] = (stack[2] + stack[1]);
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "isEven";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: isEven
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[3] = function (n) {
  stack[2] = 0;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label5;
  }
  stack[2] = true;
  return stack[2];
label5:
  stack[3] = stack[0];
  stack[2] = stack[3]["isOdd"];
  stack[4] = 1;
  stack[4] = (stack[1] - stack[4]);
  stack[2] = stack[2](stack[3], stack[4]);
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "isOdd";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: isOdd
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[3] = function (n) {
  stack[2] = 0;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label5;
  }
  stack[2] = false;
  return stack[2];
label5:
  stack[3] = stack[0];
  stack[2] = stack[3]["isEven"];
  stack[4] = 1;
  stack[4] = (stack[1] - stack[4]);
  stack[2] = stack[2](stack[3], stack[4]);
  return stack[2];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "gcd";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: gcd
// parameterList:
//   this
//   a
//   b
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
// generator: false
// variable param count: 0
stack[3] = function (a, b) {
  stack[3] = 0;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label5;
  }
  stack[3] = stack[1];
  goto label10;
label5:
  stack[5] = stack[0];
  stack[4] = stack[5]["gcd"];
  stack[6] = stack[2];
  stack[7] = (stack[1] % stack[2]);
  stack[4] = stack[4](stack[5], stack[6], stack[7]);
  stack[3] = stack[4];
label10:
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "ackermann";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: ackermann
// parameterList:
//   this
//   m
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : m
//   stack[2] : n
// generator: false
// variable param count: 0
stack[3] = function (m, n) {
  stack[3] = 0;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label6;
  }
  stack[3] = 1;
  stack[3] = (stack[2] + stack[3]);
  return stack[3];
label6:
  stack[3] = 0;
  stack[3] = (stack[2] == stack[3]);
  if (!stack[3]) {
    goto label15;
  }
  stack[4] = stack[0];
  stack[3] = stack[4]["ackermann"];
  stack[5] = 1;
  stack[5] = (stack[1] - stack[5]);
  stack[6] = 1;
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  return stack[3];
label15:
  stack[4] = stack[0];
  stack[3] = stack[4]["ackermann"];
  stack[5] = 1;
  stack[5] = (stack[1] - stack[5]);
  stack[7] = stack[0];
  stack[6] = stack[7]["ackermann"];
  stack[8] = stack[1];
  stack[9] = 1;
  stack[9] = (stack[2] - stack[9]);
  stack[6] = stack[6](stack[7], stack[8], stack[9]);
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "hanoi";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: hanoi
// parameterList:
//   this
//   n
//   from
//   to
//   via
//   moves
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
//   stack[2] : from
//   stack[3] : to
//   stack[4] : via
//   stack[5] : moves
// generator: false
// variable param count: 0
stack[3] = function (n, from, to, via, moves) {
  stack[6] = 0;
  stack[6] = (stack[1] == stack[6]);
  if (!stack[6]) {
    goto label4;
  }
  return stack[5];
label4:
  stack[7] = stack[0];
  stack[6] = stack[7]["hanoi"];
  stack[8] = 1;
  stack[8] = (stack[1] - stack[8]);
  stack[9] = stack[2];
  stack[10] = stack[4];
  stack[11] = stack[3];
  stack[12] = stack[5];
  stack[6](stack[7], stack[8], stack[9], stack[10], stack[11], stack[12]);
  stack[7] = stack[5];
  stack[6] = stack[7]["append"];
  stack[8] = ">";
  stack[8] = (stack[2] + stack[8]);
  stack[8] = (stack[8] + stack[3]);
  stack[6](stack[7], stack[8]);
  stack[7] = stack[0];
  stack[6] = stack[7]["hanoi"];
  stack[8] = 1;
  stack[8] = (stack[1] - stack[8]);
  stack[9] = stack[4];
  stack[10] = stack[3];
  stack[11] = stack[2];
  stack[12] = stack[5];
  stack[6] = stack[6](stack[7], stack[8], stack[9], stack[10], stack[11], stack[12]);
  return stack[6];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "treeDepth";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: treeDepth
// parameterList:
//   this
//   node
// localVarInfoList:
//   stack[0] : this
//   stack[1] : node
//   stack[2] : l
//   stack[3] : r
// generator: false
// variable param count: 0
stack[3] = function (node) {
  stack[2] = null;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label5;
  }
  stack[2] = 0;
  return stack[2];
label5:
  stack[3] = stack[0];
  stack[2] = stack[3]["treeDepth"];
  stack[4] = stack[1]["left"];
  stack[2] = stack[2](stack[3], stack[4]);
  stack[4] = stack[0];
  stack[3] = stack[4]["treeDepth"];
  stack[5] = stack[1]["right"];
  stack[3] = stack[3](stack[4], stack[5]);
  stack[4] = 1;
  if (!(stack[2] > stack[3])) {
    goto label15;
  }
  stack[5] = stack[2];
  goto label16;
label15:
  stack[5] = stack[3];
label16:
  stack[4] = (stack[4] + stack[5]);
  return stack[4];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "insert";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: insert
// parameterList:
//   this
//   node
//   value
// localVarInfoList:
//   stack[0] : this
//   stack[1] : node
//   stack[2] : value
// generator: false
// variable param count: 0
stack[3] = function (node, value) {
  stack[3] = null;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label13;
  }
  stack[3] = {};
  stack[4] = "value";
  stack[3].newSlot(stack[4], stack[2]);
  stack[4] = "left";
  stack[5] = null;
  stack[3].newSlot(stack[4], stack[5]);
  stack[4] = "right";
  stack[5] = null;
  stack[3].newSlot(stack[4], stack[5]);
  return stack[3];
label13:
  stack[3] = stack[1]["value"];
  if (!(stack[2] < stack[3])) {
    goto label22;
  }
  stack[3] = "left";
  stack[4] = "insert";
  stack[5] = stack[0];
  stack[4] = stack[5][stack[4]];
  stack[6] = stack[1]["left"];
  stack[7] = stack[2];
  stack[4] = stack[4](stack[5], stack[6], stack[7]);
  stack[1][stack[3]] = stack[4];
  goto label28;
label22:
  stack[3] = "right";
  stack[4] = "insert";
  stack[5] = stack[0];
  stack[4] = stack[5][stack[4]];
  stack[6] = stack[1]["right"];
  stack[7] = stack[2];
  stack[4] = stack[4](stack[5], stack[6], stack[7]);
  stack[1][stack[3]] = stack[4];
label28:
  return stack[1];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "inorder";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: inorder
// parameterList:
//   this
//   node
//   out
// localVarInfoList:
//   stack[0] : this
//   stack[1] : node
//   stack[2] : out
// generator: false
// variable param count: 0
stack[3] = function (node, out) {
  stack[3] = null;
  stack[3] = (stack[1] == stack[3]);
  if (!stack[3]) {
    goto label4;
  }
  return stack[2];
label4:
  stack[4] = stack[0];
  stack[3] = stack[4]["inorder"];
  stack[5] = stack[1]["left"];
  stack[6] = stack[2];
  stack[3](stack[4], stack[5], stack[6]);
  stack[4] = stack[2];
  stack[3] = stack[4]["append"];
  stack[5] = stack[1]["value"];
  stack[3](stack[4], stack[5]);
  stack[4] = stack[0];
  stack[3] = stack[4]["inorder"];
  stack[5] = stack[1]["right"];
  stack[6] = stack[2];
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "memoize";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: memoize
// parameterList:
//   this
//   f
// localVarInfoList:
//   stack[0] : this
//   stack[1] : f
//   stack[2] : cache
// generator: false
// variable param count: 0
stack[3] = function (f) {
  stack[2] = {};
  // function info
  // original filename: recursion_tailcalls.nut
  // parameterList:
  //   this
  //   n
  // localVarInfoList:
  //   stack[0] : this
  //   stack[1] : n
  //   stack[2] : v
  // generator: false
  // variable param count: 0
  stack[3] = function (n) {
    stack[2] = getOuter("cache");
    stack[2] = (stack[1] in stack[2]);
    if (!stack[2]) {
      goto label6;
    }
    stack[2] = getOuter("cache");
    stack[2] = stack[2][stack[1]];
    return stack[2];
label6:
    stack[2] = getOuter("f");
    stack[3] = stack[0];
    stack[4] = stack[1];
    stack[2] = stack[2](stack[3], stack[4]);
    stack[3] = getOuter("cache");
    stack[3].newSlot(stack[1], stack[2]);
    return stack[2];
    return;
  }
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = null;
stack[4] = stack[0];
stack[3] = stack[4]["memoize"];
// function info
// original filename: recursion_tailcalls.nut
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[5] = function (n) {
  stack[2] = 2;
  if (!(stack[1] < stack[2])) {
    goto label4;
  }
  stack[2] = stack[1];
  goto label15;
label4:
  stack[3] = getOuter("fib");
  stack[4] = stack[0];
  stack[5] = 1;
  stack[5] = (stack[1] - stack[5]);
  stack[3] = stack[3](stack[4], stack[5]);
  stack[4] = getOuter("fib");
  stack[5] = stack[0];
  stack[6] = 2;
  stack[6] = (stack[1] - stack[6]);
  stack[4] = stack[4](stack[5], stack[6]);
  stack[2] = (stack[3] + stack[4]);
label15:
  return stack[2];
  return;
}
stack[3] = stack[3](stack[4], stack[5]);
stack[2] = stack[3];
stack[3] = "dispatch";
// function info
// original filename: recursion_tailcalls.nut
// entry point name: dispatch
// parameterList:
//   this
//   kind
//   value
// localVarInfoList:
//   stack[0] : this
//   stack[1] : kind
//   stack[2] : value
// generator: false
// variable param count: 0
stack[4] = function (kind, value) {
  stack[3] = (stack[1] == "double");
  if (!stack[3]) {
    goto label6;
  }
  stack[3] = 2;
  stack[3] = (stack[2] * stack[3]);
  return stack[3];
  goto label8;
label6:
  stack[3] = (stack[1] == "fact");
  if (!stack[3]) {
    goto label13;
  }
label8:
  stack[4] = stack[0];
  stack[3] = stack[4]["factorial"];
  stack[5] = stack[2];
  stack[3] = stack[3](stack[4], stack[5]);
  return stack[3];
  goto label15;
label13:
  stack[3] = (stack[1] == "sum");
  if (!stack[3]) {
    goto label19;
  }
label15:
  stack[4] = stack[0];
  stack[3] = stack[4]["sumTo"];
  stack[5] = stack[2];
  stack[3] = stack[3](stack[4], stack[5]);
  return stack[3];
label19:
  stack[4] = stack[0];
  stack[3] = stack[4]["dispatch"];
  stack[5] = "double";
  stack[6] = stack[2];
  stack[3] = stack[3](stack[4], stack[5], stack[6]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[3] = null;
stack[4] = [];
stack[4].append(50);
stack[4].append(30);
stack[4].append(70);
stack[4].append(20);
stack[4].append(40);
stack[4].append(60);
stack[4].append(80);
stack[4].append(35);
stack[4].append(45);
stack[4].append(65);
stack[5] = null;
stack[6] = null;
stack[7] = null;
label55:
if (stack[5], stack[6], stack[7] = next(stack[4], stack[7])) {
  goto label57;
} else {
  goto label62;
}
// POST_FOREACH
label57:
stack[9] = stack[0];
stack[8] = stack[9]["insert"];
stack[10] = stack[3];
stack[11] = stack[6];
stack[8] = stack[8](stack[9], stack[10], stack[11]);
stack[3] = stack[8];
goto label55;
label62:
stack[5] = stack[0];
stack[4] = stack[5]["print"];
stack[7] = stack[0];
stack[6] = stack[7]["factorial"];
stack[8] = 10;
stack[6] = stack[6](stack[7], stack[8]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["sumTo"];
stack[9] = 1000;
stack[7] = stack[7](stack[8], stack[9]);
stack[6] = (stack[6] + stack[7]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["isEven"];
stack[9] = 31;
stack[7] = stack[7](stack[8], stack[9]);
stack[6] = (stack[6] + stack[7]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["gcd"];
stack[9] = 1071;
stack[10] = 462;
stack[7] = stack[7](stack[8], stack[9], stack[10]);
stack[6] = (stack[6] + stack[7]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["ackermann"];
stack[9] = 2;
stack[10] = 3;
stack[7] = stack[7](stack[8], stack[9], stack[10]);
stack[6] = (stack[6] + stack[7]);
stack[7] = "\n";
stack[6] = (stack[6] + stack[7]);
stack[4](stack[5], stack[6]);
stack[5] = stack[0];
stack[4] = stack[5]["print"];
stack[7] = stack[0];
stack[6] = stack[7]["hanoi"];
stack[8] = 4;
stack[9] = "A";
stack[10] = "C";
stack[11] = "B";
stack[12] = [];
stack[6] = stack[6](stack[7], stack[8], stack[9], stack[10], stack[11], stack[12]);
stack[7] = stack[6];
stack[6] = stack[7]["len"];
stack[6] = stack[6](stack[7]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["treeDepth"];
stack[9] = stack[3];
stack[7] = stack[7](stack[8], stack[9]);
stack[6] = (stack[6] + stack[7]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["inorder"];
stack[9] = stack[3];
stack[10] = [];
stack[7] = stack[7](stack[8], stack[9], stack[10]);
stack[8] = stack[7];
stack[7] = stack[8]["len"];
stack[7] = stack[7](stack[8]);
stack[6] = (stack[6] + stack[7]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[7] = stack[0];
stack[8] = 40;
stack[7] = stack[2](stack[7], stack[8]);
stack[6] = (stack[6] + stack[7]);
stack[7] = " ";
stack[6] = (stack[6] + stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["dispatch"];
stack[9] = "other";
stack[10] = 21;
stack[7] = stack[7](stack[8], stack[9], stack[10]);
stack[6] = (stack[6] + stack[7]);
stack[7] = "\n";
stack[6] = (stack[6] + stack[7]);
stack[4](stack[5], stack[6]);
return;
