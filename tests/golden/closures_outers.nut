// original filename: closures_outers.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : c
// generator: false
// variable param count: 1
stack[2] = "makeCounter";
// function info
// original filename: closures_outers.nut
// entry point name: makeCounter
// parameterList:
//   this
//   start
// localVarInfoList:
//   stack[0] : this
//   stack[1] : start
//   stack[2] : count
// generator: false
// variable param count: 0
stack[3] = function (start) {
  stack[2] = stack[1];
  stack[3] = {};
  stack[4] = "inc";
  // function info
  // original filename: closures_outers.nut
  // parameterList:
  //   this
  // localVarInfoList:
  //   stack[0] : this
  // generator: false
  // variable param count: 0
  stack[5] = function () {
    stack[1] = 1;
    stack[2] = getOuter("count");
    stack[2] = (stack[2] + stack[1]);
    setOuter("count", stack[2]);
    stack[1] = getOuter("count");
    return stack[1];
    return;
  }
  stack[3].newSlot(stack[4], stack[5]);
  stack[4] = "get";
  // function info
  // original filename: closures_outers.nut
  // parameterList:
  //   this
  // localVarInfoList:
  //   stack[0] : this
  // generator: false
  // variable param count: 0
  stack[5] = function () {
    stack[1] = getOuter("count");
    return stack[1];
    return;
  }
  stack[3].newSlot(stack[4], stack[5]);
  stack[4] = "reset";
  stack[5] = 0;
  // function info
  // original filename: closures_outers.nut
  // parameterList:
  //   this
  //   v
  // localVarInfoList:
  //   stack[0] : this
  //   stack[1] : v
  // generator: false
  // variable param count: 0
  stack[5] = function (v = stack[5]) {
    setOuter("count", stack[1]);
    return;
  }
  stack[3].newSlot(stack[4], stack[5]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[2] = "level1";
// function info
// original filename: closures_outers.nut
// entry point name: level1
// parameterList:
//   this
//   a
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : x1
// generator: false
// variable param count: 0
stack[3] = function (a) {
  stack[2] = stack[1];
  stack[3] = "level2";
  // function info
  // original filename: closures_outers.nut
  // entry point name: level2
  // parameterList:
  //   this
  //   b
  // localVarInfoList:
  //   stack[0] : this
  //   stack[1] : b
  //   stack[2] : x2
  // generator: false
  // variable param count: 0
  stack[4] = function (b) {
    stack[2] = getOuter("x1");
    stack[2] = (stack[1] + stack[2]);
    stack[3] = "level3";
    // function info
    // original filename: closures_outers.nut
    // entry point name: level3
    // parameterList:
    //   this
    //   c
    // localVarInfoList:
    //   stack[0] : this
    //   stack[1] : c
    //   stack[2] : x3
    // generator: false
    // variable param count: 0
    stack[4] = function (c) {
      stack[2] = getOuter("x2");
      stack[2] = (stack[1] + stack[2]);
      stack[3] = getOuter("x1");
      stack[2] = (stack[2] + stack[3]);
      stack[3] = "level4";
      // function info
      // original filename: closures_outers.nut
      // entry point name: level4
      // parameterList:
      //   this
      //   d
      // localVarInfoList:
      //   stack[0] : this
      //   stack[1] : d
      //   stack[2] : x4
      // generator: false
      // variable param count: 0
      stack[4] = function (d) {
        stack[2] = getOuter("x3");
        stack[2] = (stack[1] + stack[2]);
        stack[3] = "level5";
        // function info
        // original filename: closures_outers.nut
        // entry point name: level5
        // parameterList:
        //   this
        //   e
        // localVarInfoList:
        //   stack[0] : this
        //   stack[1] : e
        // generator: false
        // variable param count: 0
        stack[4] = function (e) {
          setOuter("x1", stack[1]);
          stack[2] = getOuter("x3");
          stack[2] = (stack[2] + stack[1]);
          setOuter("x3", stack[2]);
          // function info
          // original filename: closures_outers.nut
          // parameterList:
          //   this
          //   f
          // localVarInfoList:
          //   stack[0] : this
          //   stack[1] : f
          // generator: false
          // variable param count: 0
          stack[2] = function (f) {
            stack[2] = getOuter("x4");
            stack[2] = (stack[1] + stack[2]);
            stack[3] = getOuter("x3");
            stack[2] = (stack[2] + stack[3]);
            stack[3] = getOuter("x2");
            stack[2] = (stack[2] + stack[3]);
            stack[3] = getOuter("x1");
            stack[2] = (stack[2] + stack[3]);
            return stack[2];
            return;
          }
          return stack[2];
          return;
        }
        stack[0].newSlot(stack[3], stack[4]);
        stack[3] = stack[0][stack[3]];
        stack[3] = stack[0]["level5"];
        return stack[3];
        return;
      }
      stack[0].newSlot(stack[3], stack[4]);
      stack[3] = stack[0][stack[3]];
      stack[3] = stack[0]["level4"];
      return stack[3];
      return;
    }
    stack[0].newSlot(stack[3], stack[4]);
    stack[3] = stack[0][stack[3]];
    stack[3] = stack[0]["level3"];
    return stack[3];
    return;
  }
  stack[0].newSlot(stack[3], stack[4]);
  stack[3] = stack[0][stack[3]];
  stack[3] = stack[0]["level2"];
  return stack[3];
  return;
}
stack[0].newSlot(stack[2], stack[3]);
stack[2] = stack[0][stack[2]];
stack[3] = stack[0];
stack[2] = stack[3]["makeCounter"];
stack[4] = 3;
stack[2] = stack[2](stack[3], stack[4]);
stack[4] = stack[2];
stack[3] = stack[4]["inc"];
stack[3](stack[4]);
stack[4] = stack[2];
stack[3] = stack[4]["inc"];
stack[3](stack[4]);
stack[4] = stack[2];
stack[3] = stack[4]["reset"];
stack[5] = 1;
stack[3](stack[4], stack[5]);
stack[4] = stack[0];
stack[3] = stack[4]["print"];
stack[6] = stack[2];
stack[5] = stack[6]["get"];
stack[5] = stack[5](stack[6]);
stack[7] = stack[0];
stack[6] = stack[7]["level1"];
stack[8] = 1;
stack[6] = stack[6](stack[7], stack[8]);
stack[7] = stack[0];
stack[8] = 2;
stack[6] = stack[6](stack[7], stack[8]);
stack[7] = stack[0];
stack[8] = 3;
stack[6] = stack[6](stack[7], stack[8]);
stack[7] = stack[0];
stack[8] = 4;
stack[6] = stack[6](stack[7], stack[8]);
stack[7] = stack[0];
stack[8] = 5;
stack[6] = stack[6](stack[7], stack[8]);
stack[7] = stack[0];
stack[8] = 6;
stack[6] = stack[6](stack[7], stack[8]);
stack[5] = (stack[5] + stack[6]);
stack[3](stack[4], stack[5]);
return;
