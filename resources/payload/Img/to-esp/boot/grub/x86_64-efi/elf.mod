Keelview sample payload: placeholder boot loader module "elf.mod".
