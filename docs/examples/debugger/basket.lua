local function total(prices)
  local sum = 0
  for _, price in ipairs(prices) do
    sum = sum + price
  end
  return sum
end

local prices = {3, 4, 5}
local due = total(prices)
print("due", due)
