Keelview sample payload: placeholder boot loader module "div.mod".
