-- What the tests' Lua source checks with.

V2, V3, V4, M3, M4, Q = XVECTOR2, XVECTOR3, XVECTOR4, XMATRIX3, XMATRIX4, XQUATERNION

local function show(value)
  if math.type(value) == "float" then return (tostring(value):gsub("%.0$", "")) end
  if type(value) ~= "table" then return tostring(value) end
  if value.XType then return value.XType:sub(2, 2) .. show(value.m) end
  local items = {}
  for i, item in ipairs(value) do items[i] = show(item) end
  return "{" .. table.concat(items, " ") .. "}"
end

-- The values, joined by "|", read as `expected`. A sequence reads {1 2}, a vector V{1 2}, a quaternion
-- Q{x y z w}, a matrix M{{1 2 3} ...}; no value at all reads "nothing". A whole float reads as the text
-- forms of the math values show it, 2 and not 2.0.
function gives(expected, ...)
  local texts = {}
  for i = 1, select("#", ...) do texts[i] = show((select(i, ...))) end
  local actual = #texts > 0 and table.concat(texts, "|") or "nothing"
  if actual ~= expected then error(("expected %q, got %q"):format(expected, actual), 2) end
end

local function distance(a, b)
  if type(a) == "number" then return math.abs(a - b) end
  assert(a.XType == b.XType)
  local total = 0
  for key in pairs(b) do total = total + distance(a[key], b[key]) end
  return total
end

function near(actual, expected)
  if not (distance(actual, expected) < 1e-8) then
    error(("expected about %s, got %s"):format(show(expected), show(actual)), 2)
  end
end

local function messageOf(source)
  local ok, message = pcall(load("return " .. source) or assert(load(source)))
  if ok then error(source .. " did not raise", 3) end
  return message
end

-- The source raises exactly this text.
function raises(expected, source)
  local message = messageOf(source)
  if message ~= expected then error(("expected %q, got %q"):format(expected, message), 2) end
end

-- The source raises something that contains this text.
function fails(part, source)
  local message = messageOf(source)
  if not message:find(part, 1, true) then error(("expected %q in %q"):format(part, message), 2) end
end

-- What was printed since the last call, one result a line.
local lines = {}
function print(...)
  local texts = table.pack(...)
  for i = 1, texts.n do texts[i] = tostring(texts[i]) end
  lines[#lines + 1] = table.concat(texts, "\t")
end
function printed()
  local taken = lines
  lines = {}
  return table.unpack(taken)
end

-- 1, 2, ... count
function upTo(count)
  local numbers = {}
  for i = 1, count do numbers[i] = i end
  return numbers
end
